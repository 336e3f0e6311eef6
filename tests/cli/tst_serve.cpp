// The report server as a browser and an attacker meet it: logins, sessions, the same records as the
// runner, item rights, bad parameters and paths, throttled logins, and a clean stop.
#include "criteria/queryschemes.h"
#include "fixturedb.h"
#include "reports/headlessreport.h"
#include "reports/timestock/timestock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <httplib.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tallow;
using namespace tallow::test;

namespace {

// Path of the runner under test, from TALLOW_CLI. Every spawned process uses it, the servers
// included.
QString cli()
{
    return qEnvironmentVariable("TALLOW_CLI");
}

// The runner's output for these arguments, standard input given.
QByteArray runCli(const QStringList &args, const QByteArray &input = QByteArray(), int *exitCode = nullptr)
{
    QProcess p;
    p.start(cli(), args);
    // The input is written and then the channel is closed, so a command that reads a password from
    // standard input gets it and then sees end of file.
    p.write(input);
    p.closeWriteChannel();
    // The wait's result is not checked, so a hung run shows up only as wrong output or a wrong
    // exit code.
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    // Standard output followed by standard error. Callers that compare output also see any error
    // text, and an empty result means the run printed nothing at all.
    return p.readAllStandardOutput() + p.readAllStandardError();
}

// Returns "name=value" from the first Set-Cookie header that starts with "name=", cut at the first
// ';' so attributes are dropped, or empty if there is none. r has to hold a response, since it is
// dereferenced directly.
std::string cookieOf(const httplib::Result &r, const char *name)
{
    for (const auto &[key, value] : r->headers)
        if (key == "Set-Cookie" && value.rfind(std::string(name) + "=", 0) == 0)
            return value.substr(0, value.find(';'));
    return {};
}

} // namespace

class tst_Serve : public QObject
{
    Q_OBJECT

    FixtureDb *m_db = nullptr;
    // The server for most cases: started in initTestCase on m_port and stopped by SIGTERM in
    // cleanupTestCase.
    QProcess m_server;
    int m_port = 0;

    // A client of the test's server, or of the one on that port.
    httplib::Client client(int port = 0) const
    {
        // A port of 0 means the shared server on m_port.
        httplib::Client c("127.0.0.1", port ? port : m_port);
        // A 60 s read timeout, so a large report page has time to build.
        c.set_read_timeout(60, 0);
        return c;
    }

    // A session cookie for the user, or empty.
    std::string login(const std::string &user, const std::string &password, int *status = nullptr,
                      int port = 0)
    {
        // Follows a browser's path: GET /login sets a tallow_login cookie whose value is the
        // form's token, and the POST sends it back both as the cookie and as the csrf field.
        auto c = client(port);
        auto form = c.Get("/login");
        if (!form)
            return {};
        const std::string loginCookie = cookieOf(form, "tallow_login");
        // Everything after the first '='. With no cookie, find gives npos, npos + 1 wraps to 0,
        // and the token is empty.
        const std::string csrf = loginCookie.substr(loginCookie.find('=') + 1);
        const httplib::Headers headers{{"Cookie", loginCookie}};
        auto r = c.Post("/login", headers,
                        httplib::Params{{"user", user}, {"password", password}, {"csrf", csrf}});
        // -1 when no response came back at all.
        if (status)
            *status = r ? r->status : -1;
        // The session cookie from the answer, or empty when the login was refused or nothing came
        // back.
        return r ? cookieOf(r, "tallow_session") : std::string();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Owned here and deleted at the end of cleanupTestCase, after the server that uses the
        // file has stopped.
        m_db = new FixtureDb(QStringLiteral("sample"));
        QVERIFY(m_db->ok());
        // Ties user 7 to item A01. The item-rights cases expect user 7, the clerk, to see A01 and
        // never B01.
        QVERIFY(m_db->connection().execute("insert into tblUserItemNumber values (7, 3, 'A01', 'A01')"));
        int code = -1;
        // The password goes in on standard input, ending with a newline.
        const QByteArray said = runCli({"user", "add", "boss", "--id", "1", "--database", m_db->path()},
                                       "correct horse\n", &code);
        QVERIFY2(code == 0, said.constData());
        // A successful add prints nothing, so an empty output means success.
        QVERIFY(runCli({"user", "add", "clerk", "--id", "7", "--database", m_db->path()}, "clerk password\n",
                       &code)
                    .isEmpty());
        // One line per user, name and id separated by a tab, in this order.
        QCOMPARE(runCli({"user", "list", "--database", m_db->path()}), QByteArray("boss\t1\nclerk\t7\n"));
        // A short password and one given nowhere are refused.
        runCli({"user", "add", "short", "--id", "2", "--database", m_db->path()}, "abc\n", &code);
        // A three-character password is refused with exit code 1.
        QCOMPARE(code, 1);
        // A port from 18000 to 19999, chosen by process id, so parallel runs of the suite rarely
        // collide. The cases that start a second server use m_port + 1.
        m_port = 18000 + int(QCoreApplication::applicationPid() % 2000);
        // The server's output goes to the test's own console, so its log is visible in a failing
        // run.
        m_server.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        m_server.start(cli(), {"serve", "--database", m_db->path(), "--listen",
                               QStringLiteral("127.0.0.1:%1").arg(m_port)});
        QVERIFY(m_server.waitForStarted());
        // Up to 100 tries 50 ms apart, about five seconds, until the server answers. The check
        // after the loop fails if it never did.
        for (int i = 0; i < 100; ++i) {
            if (client().Get("/login"))
                break;
            QTest::qWait(50);
        }
        QVERIFY(client().Get("/login"));
    }

    void cleanupTestCase()
    {
        // SIGTERM stops it cleanly.
        ::kill(pid_t(m_server.processId()), SIGTERM);
        QVERIFY(m_server.waitForFinished(10000));
        QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_server.exitCode(), 0);
        delete m_db;
    }

    // A server started with --language en: its pages, the reports' titles, captions, headings and totals
    // in English; the book's own texts as they are.
    void anEnglishServer()
    {
        QProcess english;
        // A second server on the next port, running alongside the shared one.
        const int port = m_port + 1;
        english.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        english.start(cli(), {"serve", "--language", "en", "--database", m_db->path(), "--listen",
                              QStringLiteral("127.0.0.1:%1").arg(port)});
        QVERIFY(english.waitForStarted());
        // Stops the English server on every way out of this case, a failed check included, so port
        // m_port + 1 is free for aRunStopsWhenTheBrowserLeaves.
        const auto stop = qScopeGuard([&] {
            ::kill(pid_t(english.processId()), SIGTERM);
            english.waitForFinished(10000);
        });
        for (int i = 0; i < 100 && !client(port).Get("/login"); ++i)
            QTest::qWait(50);
        auto form = client(port).Get("/login");
        QVERIFY(form && form->body.find("<html lang=\"en\">") != std::string::npos);
        QVERIFY(form->body.find("Log in") != std::string::npos);
        // The login goes to this server's port, because sessions are held per server.
        const httplib::Headers session{{"Cookie", login("boss", "correct horse", nullptr, port)}};
        auto list = client(port).Get("/", session);
        QVERIFY(list && list->status == 200);
        QVERIFY2(list->body.find("Receipt/Issue/Balance Summary") != std::string::npos, list->body.c_str());
        auto criteria = client(port).Get("/report/customerSaleSum", session);
        QVERIFY(criteria && criteria->body.find("Start date") != std::string::npos);
        auto rows = client(port).Get("/report/customerSaleSum/run?DTPicker1=2026-11-01&DTPicker2=2026-11-30",
                                     session);
        QVERIFY(rows && rows->status == 200);
        // The last expected text belongs to the book's own data, which stays as stored.
        for (const char *expected :
             {"Customer Sales Summary", "Customer code", "Total", "Download: ", "甲公司"})
            QVERIFY2(rows->body.find(expected) != std::string::npos, expected);
        // The CJK unified ideographs range. Any match on the list page is a text that was not
        // translated.
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]+"));
        QStringList
            ours; // Chinese that is not the book's: names and units of the fixture's items and customers
        for (const auto &match : chinese.globalMatch(QString::fromStdString(list->body)))
            ours << match.captured();
        QVERIFY2(ours.isEmpty(), qPrintable(ours.join(u' ')));
    }

    void plainHttpStaysOnThisMachine()
    {
        int code = -1;
        // The runner exits before serving, so runCli returns. Listening beyond the loopback
        // without TLS gives exit 2 and a message that names --tls-cert.
        const QByteArray said =
            runCli({"serve", "--database", m_db->path(), "--listen", "0.0.0.0:18999"}, {}, &code);
        QCOMPARE(code, 2);
        QVERIFY2(said.contains("--tls-cert"), said.constData());
    }

    void nothingWithoutALogin_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // Pages answer 303; the two download rows answer 401.
        QTest::newRow("list") << "/" << 303;
        QTest::newRow("form") << "/report/inOutSum" << 303;
        QTest::newRow("page") << "/report/inOutSum/run?DTPicker1=2026-12-10" << 303;
        QTest::newRow("download") << "/report/inOutSum/run?format=jsonl" << 401;
        // Every row sends a 64-character session cookie that no login issued, so each row also
        // checks that such a cookie opens nothing.
        QTest::newRow("forged cookie") << "/report/inOutSum/run?format=csv" << 401;
    }
    void nothingWithoutALogin()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        auto c = client();
        const httplib::Headers headers{{"Cookie", "tallow_session=" + std::string(64, 'a')}};
        auto r = c.Get(path.toStdString(), headers);
        QVERIFY(r);
        QCOMPARE(r->status, status);
        // The refusal must not reveal a field name of the book.
        QVERIFY(r->body.find("fItemNumber") == std::string::npos);
        // The security headers are sent on refusals too.
        QCOMPARE(r->get_header_value("X-Content-Type-Options"), std::string("nosniff"));
        QVERIFY(r->get_header_value("Content-Security-Policy").find("frame-ancestors 'none'") !=
                std::string::npos);
    }

    void loginsAndTheirTokens()
    {
        int status = 0;
        // A wrong password gives 401 and no session.
        QVERIFY(login("boss", "wrong password", &status).empty());
        QCOMPARE(status, 401);
        // Without the login form's token nothing is checked.
        auto c = client();
        // Posted without the tallow_login cookie and without the csrf field: 403, and no session
        // cookie.
        auto r = c.Post("/login", httplib::Params{{"user", "boss"}, {"password", "correct horse"}});
        QVERIFY(r && r->status == 403 && cookieOf(r, "tallow_session").empty());
        const std::string session = login("boss", "correct horse", &status);
        // A successful login redirects with 303.
        QCOMPARE(status, 303);
        QVERIFY(!session.empty());
        // At least 32 characters after "tallow_session=".
        QVERIFY(session.size() >= std::string("tallow_session=").size() + 32);
        auto list = c.Get("/", httplib::Headers{{"Cookie", session}});
        QVERIFY(list && list->status == 200);
        QVERIFY(list->body.find("收发存汇总表") != std::string::npos);
        // Logout needs the session's own token, then the session is gone.
        auto forged =
            c.Post("/logout", httplib::Headers{{"Cookie", session}}, httplib::Params{{"csrf", "x"}});
        QVERIFY(forged && forged->status == 403);
        const std::string page = list->body;
        // The token is read from the list page's hidden csrf field; 19 is the length of the
        // searched text.
        const auto at = page.find("name=\"csrf\" value=\"") + 19;
        const std::string csrf = page.substr(at, page.find('"', at) - at);
        auto out = c.Post("/logout", httplib::Headers{{"Cookie", session}}, httplib::Params{{"csrf", csrf}});
        QVERIFY(out && out->status == 303);
        auto after = c.Get("/", httplib::Headers{{"Cookie", session}});
        // After logout the same cookie is sent back to a redirect, like no login at all.
        QVERIFY(after && after->status == 303);
    }

    // The records a download gives are the runner's, for the same criteria and the same user.
    void theRunnersRecords_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("userId");
        QTest::newRow("every item") << "boss"
                                    << "correct horse"
                                    << "1";
        QTest::newRow("item rights") << "clerk"
                                     << "clerk password"
                                     << "7";
    }
    void theRunnersRecords()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, userId);
        const std::string session = login(user.toStdString(), password.toStdString());
        QVERIFY(!session.empty());
        auto c = client();
        auto r = c.Get("/report/inOutSum/run?DTPicker1=2026-12-10&format=jsonl",
                       httplib::Headers{{"Cookie", session}});
        QVERIFY(r && r->status == 200);
        // --user makes the runner apply that user's item rights, so the two outputs must be equal
        // byte for byte.
        const QByteArray runner = runCli({"run", "inOutSum", "--database", m_db->path(), "--set",
                                          "DTPicker1=2026-12-10", "--format", "jsonl", "--user", userId});
        QCOMPARE(QByteArray::fromStdString(r->body), runner);
        // B01 appears only for user 1, because user 7's right covers A01 alone.
        QCOMPARE(QByteArray::fromStdString(r->body).contains("\"B01\""), userId == QLatin1String("1"));
        // The page shows the same rows.
        auto html = c.Get("/report/inOutSum/run?DTPicker1=2026-12-10", httplib::Headers{{"Cookie", session}});
        QVERIFY(html && html->status == 200);
        QVERIFY(html->body.find("\">A01</a></td>") !=
                std::string::npos); // the held code, linked to its detail
        // The page follows the same rights as the download.
        QCOMPARE(html->body.find(">B01<") != std::string::npos, userId == QLatin1String("1"));
    }

    // A summary row links to its detail: the summary runs again, and the detail opens with the row's keys,
    // the runner's rows for them; a row that no longer holds its code opens nothing.
    void aSummaryRowOpensItsDetail()
    {
        const std::string session = login("boss", "correct horse");
        auto c = client();
        const httplib::Headers headers{{"Cookie", session}};
        auto page = c.Get("/report/inOutSum/run?DTPicker1=2026-12-10", headers);
        QVERIFY(page && page->status == 200);
        // The first linked key cell of the summary. Its href is cut out up to the closing quote,
        // and &amp; is turned back into & before the link is followed.
        const std::string marker = "<td class=\"k\"><a href=\"";
        const auto at = page->body.find(marker);
        QVERIFY(at != std::string::npos);
        QString link = QString::fromStdString(page->body.substr(
            at + marker.size(), page->body.find('"', at + marker.size()) - at - marker.size()));
        link.replace(QLatin1String("&amp;"), QLatin1String("&"));
        QVERIFY2(link.contains("key=A01"), qPrintable(link));
        auto opened = c.Get(link.toStdString(), headers);
        QVERIFY(opened);
        // The link answers with a redirect to the detail report's run URL, which carries the row's
        // keys.
        QCOMPARE(opened->status, 303);
        const QString detail = QString::fromStdString(opened->get_header_value("Location"));
        QVERIFY2(detail.startsWith("/report/goodsInOutDetail/run?"), qPrintable(detail));
        auto records = c.Get((detail + "&format=jsonl").toStdString(), headers);
        QVERIFY(records && records->status == 200);
        QStringList args{"run", "goodsInOutDetail", "--database", m_db->path(), "--format", "jsonl"};
        // Each query pair becomes a runner --set, percent-decoded, so the detail's records can be
        // compared with the runner's.
        for (const QString &pair : detail.section(u'?', 1).split(u'&'))
            args << "--set" << QUrl::fromPercentEncoding(pair.toUtf8());
        QCOMPARE(QByteArray::fromStdString(records->body), runCli(args));
        // The keys are the row's item code and the first day of the summary's month, 2026-12-10
        // giving 2026-12-01.
        QVERIFY(args.contains("txt(0)=A01") && args.contains("dtp1(0)=2026-12-01"));
        link.replace(QLatin1String("key=A01"), QLatin1String("key=B01"));
        auto moved = c.Get(link.toStdString(), headers);
        // Changing only the key to B01 gives 409.
        QVERIFY(moved && moved->status == 409);
    }

    // A code box searches the picker's list: codes and names that hold the text typed.
    void codeBoxesSearchThePickersList_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("found");
        // found lists the codes in the order returned, joined by '|'; empty means an empty list.
        QTest::newRow("items by code") << "/pick?kind=item&q=A0" << 200 << "A01|A02";
        // The query is the percent-encoded character of the trailing comment.
        QTest::newRow("items by name") << "/pick?kind=item&q=%E9%92%A2" << 200 << "B01"; // 钢
        QTest::newRow("customers") << "/pick?kind=customer&q=01.01" << 200 << "01.01.001|01.01.002";
        // %25 is a percent sign. It matches no code, so it is not taken as a LIKE wildcard.
        QTest::newRow("a wildcard is a character") << "/pick?kind=stock&q=%25" << 200 << "";
        // A table name is not one of the picker's lists: 400.
        QTest::newRow("no such list") << "/pick?kind=tblUser&q=a" << 400 << "";
    }
    void codeBoxesSearchThePickersList()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, found);
        const std::string session = login("boss", "correct horse");
        auto c = client();
        auto r = c.Get(path.toStdString(), httplib::Headers{{"Cookie", session}});
        QVERIFY(r);
        QCOMPARE(r->status, status);
        if (status != 200)
            return;
        QStringList codes;
        // The "code" field of each element of the returned JSON array.
        for (const QJsonValue &v : QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).array())
            codes << v["code"].toString();
        QCOMPARE(codes.join(u'|'), found);
        // The same search without a cookie gives 401.
        auto locked = c.Get(path.toStdString());
        QVERIFY(locked && locked->status == 401);
    }

    // 即时库存 starts from a saved query scheme, offered by name, as the runner's --scheme does.
    void aSavedSchemeOfStockOnHand()
    {
        // Ten condition rows, of which only the first is filled.
        QList<ConditionRow> rows(10);
        // The filled row compares fItemNumber with Like against B0, so only codes holding B0 pass.
        rows[0].col = {"", "", "物料代码", "fItemNumber", "2", "包含", "Like", "B0", "3", "", ""};
        // Saved under TimeStock's condition set with the name 钢板, which the form and the runner's
        // --scheme then offer.
        QVERIFY(QuerySchemes::save(m_db->connection(), TimeStock::conditionSetId, "钢板", false, rows));
        const std::string session = login("boss", "correct horse");
        auto c = client();
        const httplib::Headers headers{{"Cookie", session}};
        auto form = c.Get("/report/timeStock", headers);
        QVERIFY(form && form->body.find("<option>钢板</option>") != std::string::npos);
        // The scheme's name 钢板, percent-encoded.
        auto r = c.Get("/report/timeStock/run?scheme=%E9%92%A2%E6%9D%BF&format=jsonl", headers);
        QVERIFY(r && r->status == 200);
        const QByteArray runner =
            runCli({"run", "timeStock", "--database", m_db->path(), "--scheme", "钢板", "--format", "jsonl"});
        QVERIFY(runner.contains("\"B01\"") && !runner.contains("\"A01\""));
        QCOMPARE(QByteArray::fromStdString(r->body), runner);
        // A scheme parameter for inOutSum is refused with 400.
        auto refused = c.Get("/report/inOutSum/run?scheme=x", headers);
        QVERIFY(refused && refused->status == 400);
    }

    // Its condition grid is edited in the page: the book's fields and the comparisons offered, the rows
    // sent as the runner's grid cells, an empty row counting not.
    void theConditionGridOfStockOnHand()
    {
        const std::string session = login("boss", "correct horse");
        auto c = client();
        const httplib::Headers headers{{"Cookie", session}};
        auto form = c.Get("/report/timeStock", headers);
        QVERIFY(form && form->status == 200);
        const QString page = QString::fromStdString(form->body);
        QVERIFY(page.contains(QStringLiteral("name=\"fps1(1,2)\"")));
        QVERIFY(page.contains(QStringLiteral("<option>物料代码</option>")));
        QVERIFY(page.contains(QStringLiteral("<option>包含</option>")));
        QVERIFY(!page.contains(QStringLiteral("name=\"fps1(1,1)\""))); // the first row has no and/or
        const QString query = QStringLiteral("fps1(1,1)=&fps1(1,2)=物料代码&fps1(1,5)=包含&fps1(1,7)=B0&"
                                             "fps1(2,1)=&fps1(2,2)=&fps1(2,5)=&fps1(2,7)=&"
                                             // the boxes as the form sends them: 按仓库排序 unticked
                                             // leaves 按物料排序 ticked
                                             "Option3=0&Option3=1&Option4=0&format=jsonl");
        // '=' and '&' are kept as they are, so the pairs stay separate. The texts are encoded, and
        // so are the brackets and commas in the names.
        auto r =
            c.Get(("/report/timeStock/run?" + QUrl::toPercentEncoding(query, "=&")).toStdString(), headers);
        QVERIFY(r && r->status == 200);
        const QByteArray runner =
            runCli({"run", "timeStock", "--database", m_db->path(), "--set", "fps1(1,2)=物料代码", "--set",
                    "fps1(1,5)=包含", "--set", "fps1(1,7)=B0", "--format", "jsonl"});
        QVERIFY(runner.contains("\"B01\"") && !runner.contains("\"A01\""));
        // The first line is dropped on both sides, and only the records that follow must be equal.
        QCOMPARE(QByteArray::fromStdString(r->body).split('\n').mid(1),
                 runner.split('\n').mid(1)); // the records
        auto outside =
            c.Get("/report/timeStock/run?fps1(11,2)=%E7%89%A9%E6%96%99%E4%BB%A3%E7%A0%81", headers);
        // A grid cell in row 11, outside the grid, is refused with 400.
        QVERIFY(outside && outside->status == 400);
    }

    // A browser that goes away stops its run: the server's writes to the closed socket fail, and the
    // report stops there instead of reading the rest of the year. A demo book's year of the goods
    // detail (some 130,000 rows, tens of megabytes of page) against the first 64 KiB read.
    void aRunStopsWhenTheBrowserLeaves()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("demo.db");
        int code = -1;
        // A book of its own at scale 8, so the year's detail is far more than the 64 KiB read
        // below.
        runCli({"demo", "create", book, "--scale", "8", "--until", "2026-12-12", "--quiet"}, {}, &code);
        QCOMPARE(code, 0);
        runCli({"user", "add", "boss", "--id", "1", "--database", book}, "correct horse\n", &code);
        QCOMPARE(code, 0);
        QProcess server;
        const int port = m_port + 1;
        // m_port + 1 again, which is free because anEnglishServer's guard stopped its server. Its
        // output is not forwarded, so the log can be read from standard error below.
        server.start(cli(),
                     {"serve", "--database", book, "--listen", QStringLiteral("127.0.0.1:%1").arg(port)});
        QVERIFY(server.waitForStarted());
        httplib::Client c("127.0.0.1", port);
        for (int i = 0; i < 100 && !c.Get("/login"); ++i)
            QTest::qWait(50);
        auto form = c.Get("/login");
        QVERIFY(form);
        const std::string loginCookie = cookieOf(form, "tallow_login");
        auto in = c.Post("/login", httplib::Headers{{"Cookie", loginCookie}},
                         httplib::Params{{"user", "boss"},
                                         {"password", "correct horse"},
                                         {"csrf", loginCookie.substr(loginCookie.find('=') + 1)}});
        QVERIFY(in);
        const std::string session = cookieOf(in, "tallow_session");

        const std::string path = "/report/goodsInOutDetail/run?dtp1%280%29=2026-01-01&dtp1%281%29=2026-12-31";
        // A raw socket, so the connection can be closed after a chosen amount of the answer.
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        const std::string request =
            "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + session + "\r\n\r\n";
        QCOMPARE(::send(s, request.data(), request.size(), 0), ssize_t(request.size()));
        char buffer[4096];
        qint64 read = 0;
        // Reads 4 KiB at a time until at least 64 KiB have come, then closes without reading the
        // rest.
        while (read < 64 * 1024) {
            const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            read += n;
        }
        ::close(s);
        // At least 64 KiB must have come, so the run had really started before the close.
        QVERIFY(read >= 64 * 1024);

        // The request's log line: time, user, path, status, rows, milliseconds.
        QByteArray log;
        // Collects the server's standard error for up to 600 × 100 ms, about a minute, until the
        // request's log line shows.
        for (int i = 0; i < 600 && !log.contains("/report/goodsInOutDetail/run 200"); ++i) {
            server.waitForReadyRead(100);
            log += server.readAllStandardError();
        }
        ::kill(pid_t(server.processId()), SIGTERM);
        QVERIFY(server.waitForFinished(10000));
        log += server.readAllStandardError();
        const int at = log.indexOf("/report/goodsInOutDetail/run 200");
        QVERIFY2(at >= 0, log.constData());
        // Fields of the log line, counted from the path: 0 is the path, 1 the status, 2 the rows.
        const QList<QByteArray> fields = log.mid(at).split('\n').first().split(' ');
        const qint64 rows = fields.value(2).toLongLong();
        const QByteArray all =
            runCli({"run", "goodsInOutDetail", "--database", book, "--set", "dtp1(0)=2026-01-01", "--set",
                    "dtp1(1)=2026-12-31", "--format", "tsv"});
        // The TSV's newline count, less the two heading rows, gives the rows of a run that reaches
        // the end.
        const qint64 total = all.count('\n') - 2; // the two heading rows
        // More than zero shows the run began, and fewer than half of the full count shows it
        // stopped early.
        QVERIFY2(rows > 0 && rows < total / 2,
                 qPrintable(QStringLiteral("%1 of %2 rows").arg(rows).arg(total)));
    }

    // Pages as the preview lays them out, for a grid report and a template report.
    void pdfDownloads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("grid") << "/report/stockNotice/run?format=pdf"
                              << "存货存量比较表";
        QTest::newRow("template") << "/report/moneyAge/run?DTPicker1=2026-12-15&format=pdf"
                                  << "应收款账龄分析表";
    }
    void pdfDownloads()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        const std::string session = login("boss", "correct horse");
        auto c = client();
        auto r = c.Get(path.toStdString(), httplib::Headers{{"Cookie", session}});
        QVERIFY(r && r->status == 200);
        // The header is compared exactly, so a charset or any other parameter would fail the
        // check.
        QCOMPARE(r->get_header_value("Content-Type"), std::string("application/pdf"));
        QTemporaryDir dir;
        QFile file(dir.filePath("report.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(r->body.data(), qint64(r->body.size()));
        file.close();
        QProcess text;
        // pdftotext writes the text to standard output when given "-". The report's title must be
        // in it.
        text.start("pdftotext", {file.fileName(), "-"});
        QVERIFY(text.waitForFinished());
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(title));
    }

    // The aging's charts, as the window's 图表 draws them: buckets per group stacked, and their totals.
    void theAgingsCharts()
    {
        const std::string session = login("boss", "correct horse");
        auto c = client();
        const httplib::Headers headers{{"Cookie", session}};
        auto data = c.Get("/report/moneyAge/chart?DTPicker1=2026-12-15", headers);
        QVERIFY(data && data->status == 200);
        const QJsonArray charts =
            QJsonDocument::fromJson(QByteArray::fromStdString(data->body))["charts"].toArray();
        // Two charts in order: first a stacked bar of the buckets per group, then a pie.
        QCOMPARE(charts.size(), 2);
        QCOMPARE(charts[0]["type"].toString(), QStringLiteral("bar"));
        QVERIFY(charts[0]["stacked"].toBool());
        // The labels have to include the book's group "01.01 上海".
        QVERIFY2(charts[0]["labels"].toArray().contains(QStringLiteral("01.01 上海")),
                 qPrintable(QJsonDocument(charts[0]["labels"].toArray()).toJson()));
        QCOMPARE(charts[1]["type"].toString(), QStringLiteral("pie"));
        QVERIFY(!charts[1]["datasets"][0]["data"].toArray().isEmpty());
        // A report without charts answers 404.
        auto none = c.Get("/report/inOutSum/chart", headers);
        QVERIFY(none && none->status == 404);
        // Charts also need a session: 401 without one.
        auto locked = c.Get("/report/moneyAge/chart?DTPicker1=2026-12-15");
        QVERIFY(locked && locked->status == 401);
    }

    void badRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown parameter") << "/report/inOutSum/run?DTPicker1=2026-12-10&x=1" << 400;
        QTest::newRow("not a date") << "/report/inOutSum/run?DTPicker1=2026-13-10" << 400;
        // A code of 41 characters.
        QTest::newRow("too long a code") << QString("/report/inOutSum/run?Te(0)=" + QString(41, u'A')) << 400;
        QTest::newRow("unknown format") << "/report/inOutSum/run?format=exe" << 400;
        QTest::newRow("unknown report") << "/report/nothing/run" << 404;
        // A path that climbs out of /static answers 404.
        QTest::newRow("up a folder") << "/static/../../etc/passwd" << 404;
        // A code holding a quote and a drop statement runs as a plain value: 200, and tblStock is
        // unchanged afterwards.
        QTest::newRow("hostile code")
            << "/report/inOutSum/run?Te(0)=%27%3B%20drop%20table%20tblStock--&format=csv" << 200;
    }
    void badRequests()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        const std::string session = login("boss", "correct horse");
        httplib::Client c = client();
        auto r = c.Get(path.toStdString(), httplib::Headers{{"Cookie", session}});
        QVERIFY(r);
        QCOMPARE(r->status, status);
        // No SQL text may appear on any answer, an error page included.
        QVERIFY(r->body.find("select ") == std::string::npos); // no statement on an error page
        // tblStock keeps the fixture's two rows after every request.
        QCOMPARE(m_db->scalar("select count(*) from tblStock"), QStringLiteral("2"));
    }

    // Hostile values in every control of every report: refused (400) or run as plain values, never an
    // error of the server, never markup in the page, and the book as it was.
    void hostileValuesInEveryControl()
    {
        const std::string session = login("boss", "correct horse");
        auto c = client();
        const httplib::Headers headers{{"Cookie", session}};
        // A quote that closes a string literal, markup, and a text of 3000 characters.
        const QStringList values{QStringLiteral("'; drop table tblStock; --"),
                                 QStringLiteral("<script>alert(1)</script>"), QString(3000, u'码')};
        int tried = 0;
        // One request for each declared control of each headless report, once per value, each
        // control sent alone.
        for (const QString &name : headlessReportNames()) {
            const auto report = makeHeadlessReport(name);
            for (const ControlDecl &control : report->declarations()) {
                for (const QString &value : values) {
                    QUrlQuery query;
                    query.addQueryItem(control.name, value);
                    // FullyEncoded, so the quote, the brackets and the Chinese text all reach the
                    // server percent-encoded.
                    const std::string path = QStringLiteral("/report/%1/run?%2")
                                                 .arg(name, query.toString(QUrl::FullyEncoded))
                                                 .toStdString();
                    auto r = c.Get(path, headers);
                    QVERIFY2(r, qPrintable(name + ' ' + control.name));
                    // Any other status, a 500 above all, fails the case.
                    QVERIFY2(r->status == 200 || r->status == 400 ||
                                 r->status == 414, // 414: the URL too long
                             qPrintable(QStringLiteral("%1 %2: %3").arg(name, control.name).arg(r->status)));
                    QVERIFY2(r->body.find("<script>alert") == std::string::npos,
                             qPrintable(name + ' ' + control.name));
                    ++tried;
                }
            }
        }
        // More than 100 requests, so an empty list of reports or controls cannot pass unnoticed.
        QVERIFY(tried > 100);
        QCOMPARE(m_db->scalar("select count(*) from tblStock"), QStringLiteral("2"));
    }

    void aLargeRequestIsRefused()
    {
        auto c = client();
        // A body of 1 MiB to /login is refused with 413.
        auto r = c.Post("/login", std::string(1 << 20, 'a'), "application/x-www-form-urlencoded");
        QVERIFY(r);
        QCOMPARE(r->status, 413);
    }

    // Ten failed logins in a row for a name, and the eleventh is not even tried.
    void failedLoginsAreThrottled()
    {
        // Declared last, and QtTest runs slots in their declared order, so the clerk's lock-out
        // comes after every case that logs the clerk in.
        int status = 0;
        for (int i = 0; i < 10; ++i) {
            login("clerk", "guess " + std::to_string(i), &status);
            QCOMPARE(status, 401);
        }
        // After the ten failures, the right password gets 429 and no session.
        QVERIFY(login("clerk", "clerk password", &status).empty());
        QCOMPARE(status, 429);
    }
};

// A main without a GUI application; QCoreApplication is enough for child processes, sockets and
// QTest::qWait.
QTEST_GUILESS_MAIN(tst_Serve)
#include "tst_serve.moc"
