#!/usr/bin/python3
"""The report server in a real browser (Chromium through chromium-driver): log in, run every report
of the menu with its defaults and compare the page's cells with the runner's CSV, download a
workbook, the phone's viewport, log out. Exits 77 (skipped) where Chromium or Selenium is missing.

Usage: browser_check.py  (TALLOW_CLI names the runner; TALLOW_SHOTS, if set, a folder for screenshots)
"""
import csv
import io
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zipfile

import tallowserve

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.common.exceptions import WebDriverException
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    print("python3-selenium is not installed: the browser check is skipped")
    sys.exit(77)
if not shutil.which("chromedriver") or not (shutil.which("chromium") or shutil.which("chromium-browser")):
    print("chromium or chromium-driver is not installed: the browser check is skipped")
    sys.exit(77)

CLI = os.environ["TALLOW_CLI"]
SHOTS = os.environ.get("TALLOW_SHOTS")
failures = []
scratch = []  # folders to remove at the end


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def runner(*args, stdin=None):
    return subprocess.run([CLI, *args], input=stdin, capture_output=True, check=True).stdout


def browser(width, height):
    options = Options()
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", f"--window-size={width},{height}",
              "--lang=zh-CN"):
        options.add_argument(a)
    download = tempfile.mkdtemp()
    scratch.append(download)
    options.add_experimental_option("prefs", {"download.default_directory": download})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.set_page_load_timeout(120)
    if width < 500:  # a headless window is never narrower than 500 px: the phone's screen is emulated
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
    return driver, download


def login(driver, base, user, password):
    driver.get(base + "/login")
    driver.find_element(By.NAME, "user").send_keys(user)
    driver.find_element(By.NAME, "password").send_keys(password)
    submit(driver, driver.find_element(By.CSS_SELECTOR, "form button"))


def submit(driver, button):
    """Clicks and waits for the page the click leads to."""
    page = driver.find_element(By.TAG_NAME, "html")
    button.click()

    def gone(_):
        # The old page's element is stale once the new page is there; Chromium sometimes says so as
        # a node that "does not belong to the document" rather than as a stale element.
        try:
            page.is_enabled()
            return False
        except WebDriverException:
            return True

    WebDriverWait(driver, 30).until(gone)


def page_rows(driver):
    return driver.execute_script(
        "return [...document.querySelectorAll('table tr')].map("
        "tr => [...tr.querySelectorAll('th, td')].map(c => c.textContent))")


def runner_rows(*args):
    """The rows of a run as the runner's CSV gives them, as the window shows them."""
    rows = list(csv.reader(io.StringIO(runner(*args, "--format", "csv").decode("utf-8-sig"))))
    # The spreadsheet guard's leading quote is the CSV's own, not the window's text.
    return [[c[1:] if c.startswith("'") and c[1:2] in ("=", "+", "-", "@", "\t", "\r") else c
             for c in row] for row in rows]


def main():
    work = tempfile.mkdtemp()
    scratch.append(work)
    book = os.path.join(work, "book.db")
    runner("demo", "create", book, "--scale", "1", "--quiet")
    runner("user", "add", "boss", "--id", "1", "--database", book, stdin=b"correct horse\n")
    server, base = tallowserve.start(CLI, ["--database", book])
    try:
        desk(base, book)
        phone(base)
    finally:
        server.send_signal(signal.SIGTERM)
        check(server.wait(timeout=20) == 0, "the server did not stop cleanly on SIGTERM")
        for folder in scratch:
            shutil.rmtree(folder, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failure(s)")
        sys.exit(1)
    print("browser check passed")


def desk(base, book):
    driver, download = browser(1366, 900)
    try:
        driver.get(base + "/")
        check(driver.current_url.endswith("/login"), "the list without a login did not go to the login page")
        login(driver, base, "boss", "wrong password")
        check("用户名或口令不对" in driver.page_source, "a wrong password was not refused")
        login(driver, base, "boss", "correct horse")
        links = [a.get_attribute("href") for a in driver.find_elements(By.CSS_SELECTOR, "ul.reports a")]
        check(len(links) >= 10, f"the list holds {len(links)} reports")
        # A code box offers the picker's codes as one types.
        driver.get(base + "/report/inOutSum")
        box = driver.find_element(By.CSS_SELECTOR, "input[data-pick=item]")
        box.send_keys("01.01")
        WebDriverWait(driver, 10).until(lambda d: d.execute_script(
            "return document.getElementById(arguments[0].getAttribute('list')).options.length", box) > 0)
        for href in links:
            name = href.rsplit("/", 1)[1]
            driver.get(href)
            check(driver.find_elements(By.CSS_SELECTOR, "form.criteria button"), f"{name}: no criteria form")
            driver.get(href + "/run")
            if driver.find_elements(By.CSS_SELECTOR, "p.error"):
                check(False, f"{name}: the page says the run failed")
                continue
            shown = page_rows(driver)
            expected = runner_rows("run", name, "--database", book)
            check(shown == expected, f"{name}: the page's {len(shown)} rows differ from the runner's "
                                     f"{len(expected)}" + ("" if len(shown) != len(expected) else
                                                           f": first difference {next(((a, b) for a, b in zip(shown, expected) if a != b), None)}"))
            if SHOTS and name == "inOutSum":
                driver.save_screenshot(os.path.join(SHOTS, "desk-inOutSum.png"))
        # A summary's row opens its detail.
        driver.get(base + "/report/inOutSum/run")
        link = driver.find_elements(By.CSS_SELECTOR, "td.k a")
        check(bool(link), "收发存汇总表's rows do not link to their detail")
        if link:
            code = link[0].text
            submit(driver, link[0])
            check("存货收发明细表" in driver.title and code in driver.page_source,
                  f"the row of {code} did not open 存货收发明细表 of it")
        # 即时库存's condition grid is edited in the page, as the runner's grid cells.
        driver.get(base + "/report/timeStock")
        Select(driver.find_element(By.NAME, "fps1(1,2)")).select_by_visible_text("物料代码")
        Select(driver.find_element(By.NAME, "fps1(1,5)")).select_by_visible_text("包含")
        driver.find_element(By.NAME, "fps1(1,7)").send_keys("01.01")
        submit(driver, driver.find_element(By.CSS_SELECTOR, "form.criteria button[type=submit]"))
        shown = page_rows(driver)
        expected = runner_rows("run", "timeStock", "--database", book, "--set", "fps1(1,2)=物料代码",
                               "--set", "fps1(1,5)=包含", "--set", "fps1(1,7)=01.01")
        check(shown == expected and len(shown) > 1, f"the condition grid's run shows {len(shown)} rows, "
                                                    f"the runner's {len(expected)}: first difference "
                                                    f"{next(((a, b) for a, b in zip(shown, expected) if a != b), None)}")
        # The aging draws its charts in the page.
        driver.get(base + "/report/moneyAge/run")
        WebDriverWait(driver, 30).until(
            lambda d: len(d.find_elements(By.CSS_SELECTOR, "section.charts canvas")) == 2)
        drawn = driver.execute_script(
            "return [...document.querySelectorAll('section.charts canvas')].every(c => c.width > 100)")
        check(drawn, "the aging's charts were not drawn")
        if SHOTS:
            driver.save_screenshot(os.path.join(SHOTS, "desk-aging-charts.png"))
        # A workbook downloads and opens as one.
        driver.get(base + "/report/stockNotice/run?format=xlsx")
        for _ in range(100):
            done = [f for f in os.listdir(download) if f.endswith(".xlsx")]
            if done:
                break
            time.sleep(0.1)
        check(bool(done), "no workbook was downloaded")
        if done:
            with zipfile.ZipFile(os.path.join(download, done[0])) as z:
                check("存货存量比较表" in z.read("xl/workbook.xml").decode(), "the workbook's sheet is not the report's")
        # Logout ends the session.
        driver.get(base + "/")
        submit(driver, driver.find_element(By.CSS_SELECTOR, "form.who button"))
        driver.get(base + "/")
        check(driver.current_url.endswith("/login"), "after logout the list still showed")
    finally:
        driver.quit()


def phone(base):
    driver, _ = browser(390, 844)
    try:
        login(driver, base, "boss", "correct horse")
        driver.get(base + "/report/inOutSum")
        width = driver.execute_script("return document.documentElement.scrollWidth")
        check(width <= 390, f"the criteria form is {width} px wide on a 390 px phone")
        if SHOTS:
            driver.save_screenshot(os.path.join(SHOTS, "phone-form.png"))
        driver.get(base + "/report/inOutSum/run")
        width = driver.execute_script("return document.documentElement.scrollWidth")
        check(width <= 390, f"the result page is {width} px wide on a phone: the table should scroll alone")
        scrolls = driver.execute_script(
            "const s = document.querySelector('.scroll'); return s.scrollWidth > s.clientWidth")
        check(scrolls, "the table does not scroll sideways")
        held = driver.execute_script(
            "const s = document.querySelector('.scroll'); const k = s.querySelector('tbody td.k');"
            "const before = k.getBoundingClientRect().left; s.scrollLeft = 400;"
            "return Math.abs(k.getBoundingClientRect().left - s.getBoundingClientRect().left) < 3 && before >= 0")
        check(held, "the code column is not held while the table scrolls")
        if SHOTS:
            driver.save_screenshot(os.path.join(SHOTS, "phone-result.png"))
    finally:
        driver.quit()


main()
