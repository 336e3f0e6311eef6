// tallow-report serve: the registry's reports as web pages and downloads, read-only, for the users
// of `tallow-report user`, each run with the user id of its login so that item rights apply as in
// the window. Every request runs on a connection of its own in one of the server's threads.
#include "dbcommands.h"
#include "pages.h"
#include "webpages.h"
#include "websessions.h"
#include "webusers.h"

#include "criteria/conditioncatalog.h"
#include "reports/drilldown.h"
#include "reports/headlessreport.h"
#include "reports/money/moneyage.h"
#include "reports/reportregistry.h"
#include "reports/reportstream.h"
#include "reports/timestock/timestock.h"
#include "session/schema.h"
#include "session/sharedconnection.h"
#include "view/chartdata.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <httplib.h>

#include <csignal>
#include <pthread.h>
#include <thread>

namespace tallow::cli {

QString serveUsage()
{
    return QStringLiteral(
        "用法：tallow-report serve [--connection CS | --database FILE] [--listen 地址:端口]\n"
        "                           [--tls-cert FILE --tls-key FILE] [--insecure-http]\n"
        "  以网页提供报表（只读）：登录（tallow-report user add 添加的用户）后列出报表，填写条件，\n"
        "  查看结果或下载 xlsx、pdf、csv、jsonl。默认监听 127.0.0.1:8470。\n"
        "  监听本机以外的地址时必须给出 --tls-cert 与 "
        "--tls-key（HTTPS），否则口令和数据会以明文在网络上传送；\n"
        "  确需明文时给出 --insecure-http。SIGTERM 或 Ctrl+C 停止。每个请求在标准错误上记一行：\n"
        "  时间、用户、路径、状态、行数、毫秒。\n");
}

namespace {

// Holds the login's session token. sessionOf, logout and the logger read it back through cookie(),
// and login and logout set it with cookieAttributes().
const char *sessionCookie = "tallow_session";
// Holds a fresh random token that loginForm writes both here and into the form's hidden csrf
// field. login accepts a post only when the two arrive equal, so a login form must have come from
// this server's own page.
const char *loginCookie = "tallow_login";

bool loopback(const QString &host)
{
    return host == QLatin1String("localhost") || host == QLatin1String("::1") ||
           host.startsWith(QLatin1String("127."));
}

// A cookie's value from the request, or empty.
QByteArray cookie(const httplib::Request &req, const char *name)
{
    // The whole Cookie header, e.g. "a=1; tallow_session=xyz", splits into "a=1" and "
    // tallow_session=xyz". Each part is trimmed before its name is compared.
    const QByteArray header = QByteArray::fromStdString(req.get_header_value("Cookie"));
    for (const QByteArray &part : header.split(';')) {
        const QByteArray trimmed = part.trimmed();
        // eq > 0 passes over parts with no '=' and parts with an empty name. The value is
        // everything after the first '=', so "n=a=b" gives "a=b". When a name repeats, the first
        // one wins.
        const qsizetype eq = trimmed.indexOf('=');
        if (eq > 0 && trimmed.left(eq) == name)
            return trimmed.mid(eq + 1);
    }
    // A missing header or cookie gives empty. Callers read empty as "no session" or as a token
    // that never matches.
    return QByteArray();
}

// Returns httplib's value for the name, taken from the query string or a posted form. It is empty
// when the name is absent, so callers cannot tell absent from empty.
QString param(const httplib::Request &req, const char *name)
{
    return QString::fromStdString(req.get_param_value(name));
}

// Equal in a time that does not tell how much of the two agree.
bool sameToken(const QByteArray &a, const QByteArray &b)
{
    // An empty token never matches, so a post whose csrf field and cookie are both missing is
    // refused. Tokens of different lengths fail at once.
    if (a.isEmpty() || a.size() != b.size())
        return false;
    // Every byte pair is XORed and ORed in, and the loop always runs to the end. A difference in
    // the first byte costs as long as one in the last.
    unsigned char differ = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

// A QIODevice over the response being streamed: what the report writes goes to the browser as it
// comes; a browser that has gone makes the write fail, and the report stops.
class SinkDevice : public QIODevice
{
public:
    // Opened write-only at once, so the grid writer can write to it as soon as it is made.
    explicit SinkDevice(httplib::DataSink &sink)
        : m_sink(sink)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    // Nothing is ever read from the browser through this device.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // Once the client has gone, is_writable() or write() fails. The -1 makes QIODevice::write
        // fail, the grid writer's takeRow returns false, and streamReport stops asking for rows.
        if (!m_sink.is_writable() || !m_sink.write(data, size_t(size)))
            return -1;
        // A successful sink write takes the whole block, so the full size is reported.
        return size;
    }

private:
    httplib::DataSink &m_sink;
};

// What the log line says of a request: how long it took and how many rows it gave (its thread's).
struct RequestStats
{
    // Started by the pre-routing handler for every request. The logger reports 0 ms if it was
    // never started.
    QElapsedTimer clock;
    // -1 stands for "no rows asked for" and logs as "-". 0 and up are counted data rows.
    qint64 rows = -1;
};
// One per thread: a request's handler, its streamed content and its log line run on the thread of
// its connection. The pre-routing handler resets it, so a thread's next request starts at -1.
thread_local RequestStats requestStats;

// Counts the data rows a writer passes on, for the log.
class CountingWriter : public GridWriter
{
public:
    explicit CountingWriter(std::unique_ptr<GridWriter> inner)
        : m_inner(std::move(inner))
    {}
    bool takeRow(const FlexGrid &grid, int row) override
    {
        // Rows below fixedRows() are headings and are not counted. The first data row lifts -1 to
        // 0 and adds 1, so three data rows log as 3.
        if (row >= grid.fixedRows())
            requestStats.rows = std::max<qint64>(0, requestStats.rows) + 1;
        // The inner writer's answer is passed back unchanged, so a failed write to the browser
        // still stops the run.
        return m_inner->takeRow(grid, row);
    }
    bool finish(const FlexGrid &grid) override { return m_inner->finish(grid); }
    QString problem() const override { return m_inner->problem(); }

private:
    std::unique_ptr<GridWriter> m_inner;
};

// Which chart layout a report's result has. None means the result page offers no charts and /chart
// answers 404.
enum class ChartKind
{
    None,
    Aging,
    Margins,
    StockLevels,
};

// The customer and supplier aging reports share one layout. Any report key not listed has no
// charts.
ChartKind chartKind(ReportKey report)
{
    switch (report) {
    case ReportKey::MoneyAge:
    case ReportKey::SuppMoneyAge:
        return ChartKind::Aging;
    case ReportKey::GoodsSaleGets:
        return ChartKind::Margins;
    case ReportKey::StockNotice:
        return ChartKind::StockLevels;
    default:
        return ChartKind::None;
    }
}

// One chart's description for the page's chart script: type, title, labels, datasets and two
// flags. A pie gives each value its own colour (by value index); other types give each series one
// colour (by series index), taken from the first fill. E.g. a bar with two series gets colours 0
// and 1; a pie of four values gets colours 0 to 3.
QJsonObject chartJson(const QString &type, const QString &title, const QStringList &labels,
                      const QList<ChartData::Series> &series, bool stacked = false, bool horizontal = false)
{
    // Ten colours, reused in turn: index 12 takes colour 2 (12 % 10).
    static const char *colours[] = {"#4e79a7", "#59a14f", "#f28e2b", "#e15759", "#76b7b2",
                                    "#edc948", "#b07aa1", "#ff9da7", "#9c755f", "#bab0ac"};
    QJsonArray datasets;
    for (qsizetype i = 0; i < series.size(); ++i) {
        QJsonArray values, fills;
        for (qsizetype v = 0; v < series[i].values.size(); ++v) {
            values.append(series[i].values[v]);
            fills.append(QString::fromLatin1(colours[(type == QLatin1String("pie") ? v : i) % 10]));
        }
        datasets.append(QJsonObject{
            {"label", series[i].name},
            {"data", values},
            {"backgroundColor", type == QLatin1String("pie") ? QJsonValue(fills) : fills.first()}});
    }
    // stacked and horizontal pass through as booleans for the script to apply.
    return QJsonObject{
        {"type", type},         {"title", title},     {"labels", QJsonArray::fromStringList(labels)},
        {"datasets", datasets}, {"stacked", stacked}, {"horizontal", horizontal}};
}

// The JSON served at /report/…/chart, {"charts": [...]}. Aging gives two charts, Margins and
// StockLevels one each, and None an empty array.
QJsonObject chartsOf(ChartKind kind, const FlexGrid &grid, const QHash<QString, QString> &groups)
{
    QJsonArray charts;
    switch (kind) {
    case ChartKind::Aging: {
        // groups maps rows to group names for the stacked bar. chart() fills it only for the
        // customer aging report.
        const ChartData::Bars byGroup = ChartData::agingByGroup(grid, groups);
        charts.append(chartJson("bar", byGroup.title, byGroup.categories, byGroup.series, true));
        // The pie's labels are the bar's series names, in the same order, so each slice matches a
        // bar segment. Its single series is agingTotals.
        QStringList buckets;
        for (const ChartData::Series &s : byGroup.series)
            buckets << s.name;
        charts.append(chartJson("pie", QCoreApplication::translate("WebPages", "账龄合计"), buckets,
                                {ChartData::agingTotals(grid)}));
        break;
    }
    case ChartKind::Margins: {
        const ChartData::Bars top = ChartData::topMargins(grid);
        // Not stacked, and drawn horizontally.
        charts.append(chartJson("bar", top.title, top.categories, top.series, false, true));
        break;
    }
    case ChartKind::StockLevels: {
        const ChartData::Bars levels = ChartData::stockLevels(grid);
        charts.append(chartJson("bar", levels.title, levels.categories, levels.series));
        break;
    }
    case ChartKind::None:
        break;
    }
    return QJsonObject{{"charts", charts}};
}

// Debian's Chart.js (libjs-chart.js), served from this server: the pages load nothing from elsewhere.
const QString chartLibrary = QStringLiteral("/usr/share/javascript/chart.js/chart.min.js");

// State shared by every request thread: the connection string, whether TLS is on, and the session
// store. Each handler opens its own Connection or Session for its request and drops it afterwards.
struct Server
{
    QString connection;
    bool secure = false;
    WebSessions sessions;

    // Called from the pre-routing handler, so every response carries these headers, error pages
    // and downloads too. default-src 'self' lets pages load only this server's scripts and style
    // sheet.
    void setHeaders(httplib::Response &res) const
    {
        res.set_header("Content-Security-Policy",
                       "default-src 'self'; frame-ancestors 'none'; form-action 'self'; base-uri 'none'");
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_header("X-Frame-Options", "DENY");
        res.set_header("Referrer-Policy", "no-referrer");
        // Report data is not kept in the browser's or a proxy's cache.
        res.set_header("Cache-Control", "no-store");
    }

    std::string cookieAttributes() const
    {
        // With TLS this gives "; Path=/; HttpOnly; SameSite=Strict; Secure". Secure is left out
        // over plain HTTP because a browser would then never send the cookie back.
        return std::string("; Path=/; HttpOnly; SameSite=Strict") + (secure ? "; Secure" : "");
    }

    // With no cookie the store is not consulted. An unknown or closed token gives nullopt from
    // find.
    std::optional<WebSession> sessionOf(const httplib::Request &req)
    {
        const QByteArray token = cookie(req, sessionCookie);
        return token.isEmpty() ? std::nullopt : sessions.find(token);
    }

    // Sets the status and an HTML body in UTF-8.
    void page(httplib::Response &res, int status, const QByteArray &html)
    {
        res.status = status;
        res.set_content(html.toStdString(), "text/html; charset=utf-8");
    }

    // The message is escaped before it goes into the page. The page links back to the report list
    // at /.
    void errorPage(httplib::Response &res, int status, const QString &message)
    {
        page(res, status,
             pageStart(QCoreApplication::translate("WebPages", "错误 - 塔洛报表")) + "<main><h1>" +
                 QByteArray::number(status) + "</h1><p>" + htmlEscape(message) + "</p><p><a href=\"/\">" +
                 ui(QT_TRANSLATE_NOOP("WebPages", "报表")) + "</a></p></main>" + pageEnd());
    }

    // Pages send a browser without a login to the login page; downloads answer 401.
    void needLogin(httplib::Response &res, bool download)
    {
        // Downloads answer 401 in plain text, since a script or a download tool cannot follow a
        // login page. pick and chart pass true here because they answer JSON.
        if (download) {
            res.status = 401;
            res.set_content(QCoreApplication::translate("WebPages", "需要登录。\n").toStdString(),
                            "text/plain; charset=utf-8");
        } else {
            // 303 makes the browser GET /login whatever the method of the original request.
            res.status = 303;
            res.set_header("Location", "/login");
        }
    }

    // Every rendering makes a new token and replaces the cookie, so an older form open in another
    // tab no longer matches and gets the expired-form message.
    void loginForm(httplib::Response &res, const QString &message, int status = 200)
    {
        const QByteArray csrf = WebSessions::randomToken();
        res.set_header("Set-Cookie",
                       std::string(loginCookie) + "=" + csrf.toStdString() + cookieAttributes());
        page(res, status, loginPage(csrf, message));
    }

    // The order of checks matters. The CSRF pair comes first, then the per-user-and-address
    // refusal, then the password, so a refused login never reaches the database.
    void login(const httplib::Request &req, httplib::Response &res)
    {
        const QString user = param(req, "user");
        const QByteArray password = QByteArray::fromStdString(req.get_param_value("password"));
        // The posted csrf field against the login cookie. A missing cookie (never loaded, or
        // cleared) gives 403 and a fresh form with a new token.
        if (!sameToken(QByteArray::fromStdString(req.get_param_value("csrf")), cookie(req, loginCookie))) {
            loginForm(res, QCoreApplication::translate("WebPages", "登录表单已过期，请再试一次。"), 403);
            return;
        }
        const QString address = QString::fromStdString(req.remote_addr);
        // Asked before the password is looked at. A refused pair gets 429 even if the password
        // given is right.
        if (sessions.refused(user, address)) {
            loginForm(res,
                      QCoreApplication::translate("WebPages", "连续登录失败的次数太多，请过一刻钟再试。"),
                      429);
            return;
        }
        // A connection of its own for this one check, closed when db goes out of scope.
        auto db = Connection::open(connection);
        if (!db) {
            errorPage(res, 500, QCoreApplication::translate("WebPages", "无法打开账套。"));
            return;
        }
        // Two levels: an empty outer value means the users' table could not be read (500). An
        // empty inner value means a wrong name or password. A present inner value is what
        // sessions.open takes with the name.
        auto checked = WebUsers(*db.value()).check(user, password);
        if (!checked) {
            errorPage(res, 500,
                      QCoreApplication::translate(
                          "WebPages", "无法读取用户表（账套是否已用 tallow-report upgrade 升级？）。"));
            return;
        }
        if (!*checked) {
            // Records the failure, then holds this request's thread for the delay the store
            // returns before answering.
            std::this_thread::sleep_for(sessions.failed(user, address));
            loginForm(res, QCoreApplication::translate("WebPages", "用户名或口令不对。"), 401);
            return;
        }
        sessions.succeeded(user, address);
        // A new session token as the cookie, then 303 to the report list. The login cookie is left
        // to be replaced by the next form.
        const QByteArray token = sessions.open(user, **checked);
        res.set_header("Set-Cookie",
                       std::string(sessionCookie) + "=" + token.toStdString() + cookieAttributes());
        res.status = 303;
        res.set_header("Location", "/");
    }

    // Logging out needs a POST carrying the session's own csrf token, which the pages put in their
    // forms.
    void logout(const httplib::Request &req, httplib::Response &res)
    {
        const auto session = sessionOf(req);
        if (!session) {
            needLogin(res, false);
            return;
        }
        if (!sameToken(QByteArray::fromStdString(req.get_param_value("csrf")), session->csrf)) {
            errorPage(res, 403, QCoreApplication::translate("WebPages", "请求缺少有效的表单令牌。"));
            return;
        }
        // The store entry is closed first. The cookie is then replaced by an empty one with
        // Max-Age=0 and the same Path and flags, so the browser drops it.
        sessions.close(cookie(req, sessionCookie));
        res.set_header("Set-Cookie", std::string(sessionCookie) + "=; Max-Age=0" + cookieAttributes());
        res.status = 303;
        res.set_header("Location", "/login");
    }

    // The request's criteria, through the report's declared controls and the runner's checks; an
    // error text for an unknown parameter or a value a control does not take.
    // The values a run starts from where the request sets nothing: dates today, ticks and lists as
    // the dialog opens.
    static Criteria startingValues(const HeadlessReport &report)
    {
        // Date controls start at today in ISO form (yyyy-MM-dd), and check and choice controls at
        // their byDefault. All other controls stay unset.
        Criteria values;
        for (const ControlDecl &c : report.declarations())
            if (c.type == ControlType::Date)
                values.set(c.name, QDate::currentDate().toString(Qt::ISODate));
            else if (c.type == ControlType::Check || c.type == ControlType::Choice)
                values.set(c.name, c.byDefault);
        return values;
    }

    // *query: every control's value for this run (the starting ones too), so that a drill-down finds
    // the same rows again; *full: the same as criteria.
    std::optional<QString> takeCriteria(const httplib::Request &req, HeadlessReport &report, QString *format,
                                        QString *query, Criteria *full = nullptr)
    {
        // criteria holds only what the request set. kept rebuilds the query string that chart and
        // detail links reuse.
        Criteria criteria;
        QUrlQuery kept;
        QStringList declared, grids;
        // Controls split into grid controls and the rest, both compared through controlKey, so
        // "Foo" and its key form match alike.
        for (const ControlDecl &c : report.declarations())
            (c.type == ControlType::GridCell ? grids : declared) << Criteria::controlKey(c.name);
        // A condition grid's cell, name(row,column); the report checks the row and column.
        const auto isGridCell = [&grids](const QString &name) {
            // E.g. "cond(2,3)": open is 4, the name ends in ')', and "cond" must be a grid
            // control. "(2,3)" alone (open 0) or "x(1,1)" for a non-grid x fail.
            const qsizetype open = name.indexOf(u'(');
            return open > 0 && name.endsWith(u')') && grids.contains(Criteria::controlKey(name.first(open)));
        };
        // Every parameter must be known. The first unknown one ends the whole request with its
        // error text, and nothing runs.
        for (const auto &[key, value] : req.params) {
            const QString name = QString::fromStdString(key);
            const QString text = QString::fromStdString(value);
            // The format is no control; runReport and detail check its value themselves.
            if (name == QLatin1String("format")) {
                *format = text;
                continue;
            }
            if (name == QLatin1String("scheme") || name == QLatin1String("condition")) {
                // 即时库存's saved query scheme (or an embedding host's condition), as the runner's options
                if (text.isEmpty())
                    continue;
                // setOption's error is returned as the request's error. An accepted scheme or
                // condition goes into kept, so links run on it again.
                if (auto error = report.setOption(name, text))
                    return *error;
                kept.addQueryItem(name, text);
                continue;
            }
            // row and key are taken only on a path ending in /detail. Anywhere else they are
            // refused like any unknown control.
            if (name == QLatin1String("row") || name == QLatin1String("key")) {
                if (!req.path.ends_with("/detail"))
                    return QCoreApplication::translate("WebPages", "报表 %1 没有控件“%2”。")
                        .arg(report.name(), name);
                continue; // the row a drill-down opens, read by detail()
            }
            // The option buttons post one value, the chosen control's name: opt=byItem becomes
            // byItem=1. A name that is no declared control is refused.
            if (name == QLatin1String("opt")) { // the form's choice among the option buttons
                if (!declared.contains(Criteria::controlKey(text)))
                    return QCoreApplication::translate("WebPages", "没有选项“%1”。").arg(text);
                criteria.set(text, QStringLiteral("1"));
                kept.addQueryItem(text, QStringLiteral("1"));
                continue;
            }
            // Grid cells skip the declared check and are not put in kept here. Non-empty ones
            // reach it through all.entries() below.
            if (isGridCell(name)) {
                if (!text.isEmpty()) // the form's empty cells
                    criteria.set(name, text);
                continue;
            }
            if (!declared.contains(Criteria::controlKey(name)))
                return QCoreApplication::translate("WebPages", "报表 %1 没有控件“%2”。")
                    .arg(report.name(), name);
            criteria.set(name, text);
        }
        // The report checks the whole set at once, e.g. a value a choice does not offer. Its error
        // text becomes a 400 page.
        if (auto error = report.setCriteria(criteria))
            return error;
        // Starting values first, then the request's over them, so a value the request set wins
        // even when it is empty.
        Criteria all = startingValues(report);
        for (const auto &[name, value] : criteria.entries())
            all.set(name, value);
        // Adds every value kept lacks, so the query holds the complete criteria. A date the
        // request left out appears as today's date, and a drill-down or chart run gets the same
        // rows.
        for (const auto &[name, value] : all.entries())
            if (!kept.hasQueryItem(name))
                kept.addQueryItem(name, value);
        if (full)
            *full = all;
        *query = kept.toString(QUrl::FullyEncoded);
        return std::nullopt;
    }

    // GET /report/NAME: the criteria form. Without a session the browser is sent to log in.
    void reportPage(const httplib::Request &req, httplib::Response &res)
    {
        const auto session = sessionOf(req);
        if (!session)
            return needLogin(res, false);
        // matches[1] is the route's captured name, letters and digits only.
        const QString name = QString::fromStdString(req.matches[1]);
        auto report = makeHeadlessReport(name);
        if (!report)
            return errorPage(res, 404, QCoreApplication::translate("WebPages", "没有报表“%1”。").arg(name));
        // Without a descriptor the report's name stands as its title.
        const ReportDescriptor *d = findReport(report->name());
        // A report that takes a saved query scheme offers the book's schemes by name, and its condition
        // grid the fields of the book's condition set.
        CriteriaChoices choices;
        // Only a report whose controls mention "--scheme" gets schemes and condition fields, and
        // only then is a connection opened. If the connection fails, the form shows without them.
        if (report->controls().join(QString()).contains(QLatin1String("--scheme")))
            if (auto db = Connection::open(connection)) {
                // The condition set's saved schemes, the default one first, then by id.
                auto rs = db.value()->query(QStringLiteral("select fname from tblProject where ftype = ? "
                                                           "order by fisDefault desc, finterid"),
                                            {TimeStock::conditionSetId});
                // A failed query leaves the list empty, and the page still shows.
                while (rs && rs->next())
                    choices.schemes << rs->text(0);
                // Fields whose fieldName is empty are passed over. The caption and numType go to
                // the form.
                if (auto catalog = ConditionCatalog::read(*db.value(), TimeStock::conditionSetId))
                    for (const ConditionField &field : catalog->fields())
                        if (!field.fieldName.isEmpty()) // not "无"
                            choices.conditionFields.append({field.caption, field.numType});
            }
        // The form starts from startingValues, the same values a run without them would use.
        page(res, 200,
             criteriaPage(report->name(), d ? d->title : report->name(), report->declarations(), choices,
                          startingValues(*report), session->user, session->csrf));
    }

    // GET /report/NAME/run: the HTML result streamed, or a jsonl, csv, xlsx or pdf download.
    void runReport(const httplib::Request &req, httplib::Response &res)
    {
        // Any format parameter, even an empty one, counts as a download for the 401 rule. An empty
        // format still gives the HTML page.
        const bool download = req.has_param("format");
        const auto session = sessionOf(req);
        if (!session)
            return needLogin(res, download);
        const QString name = QString::fromStdString(req.matches[1]);
        std::shared_ptr<HeadlessReport> report = makeHeadlessReport(name);
        if (!report)
            return errorPage(res, 404, QCoreApplication::translate("WebPages", "没有报表“%1”。").arg(name));
        QString format, query;
        if (auto error = takeCriteria(req, *report, &format, &query))
            return errorPage(res, 400, *error);
        // The empty string stands for the HTML page.
        const QStringList formats{QString(), QStringLiteral("jsonl"), QStringLiteral("csv"),
                                  QStringLiteral("xlsx"), QStringLiteral("pdf")};
        if (!formats.contains(format))
            return errorPage(
                res, 400, QCoreApplication::translate("WebPages", "format 只能是 jsonl、csv、xlsx 或 pdf。"));
        const ReportDescriptor *d = findReport(report->name());
        const QString title = d ? d->title : report->name();
        QString error;
        // Opened with the login's user id, so item rights apply to this run. Held in a shared_ptr
        // because the streaming lambdas keep it after this function returns.
        std::shared_ptr<Session> run(openSession(connection, session->userId, &error).release());
        if (!run)
            return errorPage(res, 500, QCoreApplication::translate("WebPages", "无法打开账套。"));
        // E.g. report "Foo" run on a given day names its files "Foo-yyyyMMdd" with that day's
        // digits.
        const QString file = report->name() + QDate::currentDate().toString(QStringLiteral("-yyyyMMdd"));

        // A PDF is written whole into a temporary folder, read into memory and sent. The folder is
        // removed when dir goes out of scope after the read.
        if (format == QLatin1String("pdf")) {
            // Pages as the preview lays them out, on the report's page setup.
            const Pages *printing = pages();
            // pages() gives null when the printing module cannot be loaded.
            if (!printing)
                return errorPage(res, 500, QCoreApplication::translate("WebPages", "无法加载打印模块。"));
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("report.pdf"));
            // Any non-zero return from writeReportPages counts as failure.
            if (printing->writeReportPages(*run, *report, std::nullopt,
                                           PageTarget{.pdf = path, .queue = QString()}) != 0)
                return errorPage(res, 500, QCoreApplication::translate("WebPages", "无法生成 PDF。"));
            QFile pdf(path);
            if (!pdf.open(QIODevice::ReadOnly))
                return errorPage(res, 500, QCoreApplication::translate("WebPages", "无法读取生成的 PDF。"));
            res.set_header("Content-Disposition", "attachment; filename=\"" + file.toStdString() + ".pdf\"");
            res.set_content(pdf.readAll().toStdString(), "application/pdf");
            return;
        }
        if (format == QLatin1String("xlsx")) {
            // A workbook is made whole before it goes: into a temporary folder of its own.
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("report.xlsx"));
            // A failure's full text goes to standard error; the browser gets only the general
            // message.
            if (auto failure = writeReportWorkbook(*report, *run, path, XlsxCells::Values)) {
                qWarning("%s", qPrintable(*failure));
                return errorPage(res, 500,
                                 QCoreApplication::translate("WebPages", "报表没有运行完，没有生成工作簿。"));
            }
            QFile workbook(path);
            if (!workbook.open(QIODevice::ReadOnly))
                return errorPage(res, 500, QCoreApplication::translate("WebPages", "无法读取生成的工作簿。"));
            res.set_header("Content-Disposition", "attachment; filename=\"" + file.toStdString() + ".xlsx\"");
            res.set_content(workbook.readAll().toStdString(),
                            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
            return;
        }
        // jsonl and csv stream row by row as the report makes them.
        if (!format.isEmpty()) {
            const bool csv = format == QLatin1String("csv");
            // The first record carries the request's own control values (criteriaEntries), not the
            // filled-in starting values.
            auto header =
                std::make_shared<RecordsHeader>(RecordsHeader{report->name(), title, criteriaEntries(req)});
            res.set_header("Content-Disposition",
                           "attachment; filename=\"" + file.toStdString() + (csv ? ".csv\"" : ".jsonl\""));
            // httplib calls the provider after this handler returns. The captured shared_ptrs keep
            // the report and its session alive until the stream ends.
            res.set_chunked_content_provider(
                csv ? "text/csv; charset=utf-8" : "application/jsonl; charset=utf-8",
                [report, run, header, csv](size_t, httplib::DataSink &sink) {
                    SinkDevice device(sink);
                    StreamedRun outcome;
                    // Wrapped so the log line's row count is set for these downloads.
                    CountingWriter writer(
                        makeGridWriter(csv ? GridFormat::Csv : GridFormat::Jsonl, device, header.get()));
                    streamReport(*report, *run, writer, outcome);
                    // By now headers and rows may have gone out, so a failure can only be logged.
                    if (auto failure = outcome.failure(*report))
                        qWarning("%s", qPrintable(*failure));
                    sink.done();
                    return true;
                });
            return;
        }
        // The criteria line comes from the report after takeCriteria set its criteria.
        const QByteArray heading = resultHeading(report->name(), title, report->criteriaLine(), query);
        // The window's 图表 as charts under the table.
        const QByteArray charts = d && chartKind(d->key) != ChartKind::None && QFile::exists(chartLibrary)
                                      ? chartSection("/report/" + report->name() + "/chart?" + query)
                                      : QByteArray();
        // Rows of a summary link to their detail, found again from the same criteria.
        const QByteArray detailLink = d && DrillDown::hasDetail(d->key)
                                          ? "/report/" + report->name().toUtf8() + "/detail?" +
                                                query.toUtf8() + (query.isEmpty() ? "" : "&") + "row="
                                          : QByteArray();
        // The page goes out in three parts: its start and heading, each table row as the report
        // makes it, then the closing note, the charts and the page end.
        res.set_chunked_content_provider("text/html; charset=utf-8", [report, run, title, heading, detailLink,
                                                                      charts](size_t,
                                                                              httplib::DataSink &sink) {
            SinkDevice device(sink);
            device.write(
                pageStart(reportText(title) + QCoreApplication::translate("WebPages", " - 塔洛报表")) +
                "<main>" + heading);
            HtmlTableWriter table(device, detailLink);
            StreamedRun outcome;
            // whole is false when the stream stopped early, e.g. a browser that went away. The
            // page then ends with the incomplete-rows note.
            const bool whole = streamReport(*report, *run, table, outcome);
            QByteArray end;
            if (auto failure = outcome.failure(*report); failure || !whole) {
                if (failure)
                    qWarning("%s", qPrintable(*failure));
                end += "<p class=\"error\">" +
                       ui(QT_TRANSLATE_NOOP("WebPages", "报表没有运行完，上面的行不完整。")) + "</p>";
            } else {
                end += "<p class=\"count\">" +
                       htmlEscape(QCoreApplication::translate("WebPages", "共 %1 行").arg(table.dataRows())) +
                       "</p>";
            }
            // HtmlTableWriter counts its own data rows, so no CountingWriter is needed here.
            requestStats.rows = table.dataRows();
            // Charts go after the table and its count.
            device.write(end + charts + "</main>" + pageEnd());
            sink.done();
            return true;
        });
    }

    // A summary row's detail: the summary runs again with the same criteria, and the row (its number
    // and its code, which must still agree) gives the detail's keys, as a double-click does in the window.
    void detail(const httplib::Request &req, httplib::Response &res)
    {
        // GET /report/NAME/detail: reruns the summary and redirects to the detail report's /run
        // with the row's keys.
        const auto session = sessionOf(req);
        if (!session)
            return needLogin(res, false);
        const QString name = QString::fromStdString(req.matches[1]);
        auto report = makeHeadlessReport(name);
        const ReportDescriptor *d = report ? findReport(report->name()) : nullptr;
        // An unknown report leaves d null, and so does a report without a descriptor. Both get the
        // same 404 as a report without details.
        if (!d || !DrillDown::hasDetail(d->key))
            return errorPage(res, 404,
                             QCoreApplication::translate("WebPages", "报表“%1”的行没有明细。").arg(name));
        QString format, query;
        Criteria filledWith;
        // filledWith receives the full criteria, starting values included, for DrillDown::target.
        if (auto error = takeCriteria(req, *report, &format, &query, &filledWith))
            return errorPage(res, 400, *error);
        bool rowOk = false;
        const int row = param(req, "row").toInt(&rowOk);
        // The row must be a whole number, and no format is taken here.
        if (!rowOk || !format.isEmpty())
            return errorPage(res, 400,
                             QCoreApplication::translate("WebPages", "明细需要行号 row 与代码 key。"));
        std::unique_ptr<Session> run;
        FlexGrid grid;
        // The summary runs again whole, as the login's user. run stays alive for the drill-down's
        // connection below.
        if (!runWhole(res, *report, *session, run, grid))
            return;
        // The row must still be the one the page showed: its code among its cells.
        if (row < grid.fixedRows() || row >= grid.rows() || !grid.rowTexts(row).contains(param(req, "key")))
            return errorPage(res, 409,
                             QCoreApplication::translate("WebPages", "报表的行已经变了，请重新查询。"));
        // The drill-down runs on the session's own connection, so it reads what the rerun read.
        auto target = withConnection(
            run->db, [&](Connection &c) { return DrillDown::target(c, d->key, grid, row, filledWith); });
        // Two levels: an error (409) and an empty result meaning the row has no detail (404).
        if (!target) {
            qWarning("%s", qPrintable(target.error().description()));
            // A description containing "select" is replaced by a general message; any other
            // description is shown as it stands. The full text is logged either way.
            return errorPage(res, 409,
                             target.error().description().contains(QLatin1String("select"))
                                 ? QCoreApplication::translate("WebPages", "无法打开这一行的明细。")
                                 : target.error().description());
        }
        if (!*target)
            return errorPage(res, 404, QCoreApplication::translate("WebPages", "这一行没有明细。"));
        // The target's keys become the query of the detail report's /run. The 303 makes the
        // browser run it as a normal result.
        QUrlQuery keys;
        for (const auto &[control, value] : target->value().keys.entries())
            keys.addQueryItem(control, value);
        res.status = 303;
        res.set_header("Location", "/report/" + reportDescriptor(target->value().report).name.toStdString() +
                                       "/run?" + keys.toString(QUrl::FullyEncoded).toStdString());
    }

    // The report run anew into a whole grid, for the login's user id; false when a page says why.
    bool runWhole(httplib::Response &res, HeadlessReport &report, const WebSession &login,
                  std::unique_ptr<Session> &run, FlexGrid &grid)
    {
        // run is the caller's, so the session outlives this call for whatever the caller does with
        // the grid.
        QString error;
        run = openSession(connection, login.userId, &error);
        if (!run) {
            errorPage(res, 500, QCoreApplication::translate("WebPages", "无法打开账套。"));
            return false;
        }
        // A failed run is logged with reportRunError's text; the browser gets a general 500.
        if (DbStatus st = report.run(*run, grid); !st) {
            qWarning("%s", qPrintable(reportRunError(st)));
            errorPage(res, 500, QCoreApplication::translate("WebPages", "报表没有运行完。"));
            return false;
        }
        return true;
    }

    // The picker's list for a code box: codes and names that hold the text typed, twenty at most.
    void pick(const httplib::Request &req, httplib::Response &res)
    {
        // A JSON endpoint, so a missing login answers 401 rather than redirecting.
        if (!sessionOf(req))
            return needLogin(res, true);
        // The only lists a picker reaches. The table name put into the SQL below always comes from
        // this map, never from the request.
        static const QHash<QString, QString> tables{
            {QStringLiteral("item"), QStringLiteral("icitem")},
            {QStringLiteral("stock"), QStringLiteral("tblStock")},
            {QStringLiteral("customer"), QStringLiteral("tblCustomer")},
            {QStringLiteral("supplier"), QStringLiteral("tblSupplier")}};
        const QString table = tables.value(param(req, "kind"));
        const QString typed = param(req, "q").trimmed();
        // An unknown kind or a text longer than maxCodeLength gives 400. An empty text is allowed:
        // it becomes "%%" and lists the first 20 codes.
        if (table.isEmpty() || typed.size() > maxCodeLength)
            return errorPage(res, 400, QCoreApplication::translate("WebPages", "没有这种代码。"));
        QString pattern = typed;
        // Backslash is escaped first so the escapes added after it are not doubled. E.g. "a_1%"
        // becomes "a\_1\%", then "%a\_1\%%".
        pattern.replace(u'\\', QLatin1String("\\\\"))
            .replace(u'%', QLatin1String("\\%"))
            .replace(u'_', QLatin1String("\\_"));
        pattern = u'%' + pattern + u'%';
        auto db = Connection::open(connection);
        if (!db)
            return errorPage(res, 500, QCoreApplication::translate("WebPages", "无法打开账套。"));
        // Codes or names that contain the text, at most 20, ordered by code.
        auto rs =
            db.value()->query(QStringLiteral("select fnumber, fname from %1 where fnumber like ? escape '\\' "
                                             "or fname like ? escape '\\' order by fnumber limit 20")
                                  .arg(table),
                              {pattern, pattern});
        QJsonArray found;
        while (rs && rs->next())
            found.append(QJsonObject{{"code", rs->text(0)}, {"name", rs->text(1)}});
        // A read that fails partway still answers 500, not a short list.
        if (!rs || rs->failed())
            return errorPage(res, 500, QCoreApplication::translate("WebPages", "无法读取代码。"));
        // A compact array of {"code", "name"} objects, in the query's order.
        res.set_content(QJsonDocument(found).toJson(QJsonDocument::Compact).toStdString(),
                        "application/json; charset=utf-8");
    }

    // The charts of a result, as the window's 图表 draws them, from the report run anew.
    void chart(const httplib::Request &req, httplib::Response &res)
    {
        // GET /report/NAME/chart: the chart JSON, from a fresh whole run on the same criteria as
        // the page.
        const auto session = sessionOf(req);
        if (!session)
            return needLogin(res, true);
        const QString name = QString::fromStdString(req.matches[1]);
        auto report = makeHeadlessReport(name);
        const ReportDescriptor *d = report ? findReport(report->name()) : nullptr;
        // A report without a chart layout, or unknown, answers 404.
        if (!d || chartKind(d->key) == ChartKind::None)
            return errorPage(res, 404,
                             QCoreApplication::translate("WebPages", "报表“%1”没有图表。").arg(name));
        QString format, query;
        if (auto error = takeCriteria(req, *report, &format, &query))
            return errorPage(res, 400, *error);
        std::unique_ptr<Session> run;
        FlexGrid grid;
        if (!runWhole(res, *report, *session, run, grid))
            return;
        // Customers belong to groups of their own, named in the book; a supplier's group is its code's.
        QHash<QString, QString> groups;
        // Group names are read only for the customer aging report. Every other chart gets an empty
        // map.
        if (d->key == ReportKey::MoneyAge) {
            // Borrows the session's connection for the group read.
            ConnectionScope scope(run->db);
            // A failed read leaves groups empty, and the charts are still drawn.
            if (auto read = MoneyAge::customerGroups(scope.connection()))
                groups = *read;
        }
        res.set_content(QJsonDocument(chartsOf(chartKind(d->key), grid, groups))
                            .toJson(QJsonDocument::Compact)
                            .toStdString(),
                        "application/json; charset=utf-8");
    }

    // The controls the request set, by name, for the records' first line, as the runner's --set gives them:
    // the form's option choice as its button's 1, and what is no control (the format, a scheme) left out.
    static QList<std::pair<QString, QString>> criteriaEntries(const httplib::Request &req)
    {
        // The request's parameters in their order: an opt becomes its button's name with "1".
        // format, scheme and condition are left out, and so is an empty value whose key holds a
        // comma, e.g. "cond(1,2)=", while "cond(1,2)=5" stays.
        QList<std::pair<QString, QString>> out;
        for (const auto &[key, value] : req.params) {
            if (key == "opt")
                out.append({QString::fromStdString(value), QStringLiteral("1")});
            else if (key != "format" && key != "scheme" && key != "condition" &&
                     !(value.empty() && key.find(',') != std::string::npos)) // an empty condition cell
                out.append({QString::fromStdString(key), QString::fromStdString(value)});
        }
        return out;
    }
};

// SIGTERM and SIGINT stop the server from a thread of their own: the listening ends, the requests
// under way finish.
void stopOnSignal(httplib::Server &server)
{
    // SIGTERM and SIGINT are blocked in this thread before the server makes its threads, so no
    // worker takes them and only sigwait below receives them.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    pthread_sigmask(SIG_BLOCK, &set, nullptr); // the server's threads inherit the mask
    // A detached thread that waits once. server.stop() makes listen_after_bind return, and
    // serveCommand then ends.
    std::thread([set, &server] {
        int received = 0;
        sigwait(&set, &received);
        server.stop();
    }).detach();
}

} // namespace

int serveCommand(Args args)
{
    // Every argument error returns through usageError with the serve command's name.
    const auto usage = [](const QString &message) { return usageError(message, QStringLiteral("serve")); };
    const QString listen = args.option(QStringLiteral("listen")).value_or(QStringLiteral("127.0.0.1:8470"));
    const auto cert = args.option(QStringLiteral("tls-cert"));
    const auto key = args.option(QStringLiteral("tls-key"));
    const bool insecure = args.flag(QStringLiteral("insecure-http"));
    const auto connection = connectionString(args);
    if (auto unknown = args.unknownOption())
        return usage(QStringLiteral("未知选项 %1").arg(*unknown));
    if (!args.rest().isEmpty())
        return usage(QStringLiteral("多出了参数“%1”。").arg(args.rest().join(u' ')));
    // Split at the last colon, so "[::1]:8470" gives host "[::1]" and port 8470. The brackets are
    // then dropped, leaving "::1".
    const qsizetype colon = listen.lastIndexOf(u':');
    bool portOk = false;
    // No colon, or a colon first as in ":8470", leaves port 0 and an empty host, and the check
    // below refuses both.
    const int port = colon > 0 ? listen.mid(colon + 1).toInt(&portOk) : 0;
    QString host = colon > 0 ? listen.left(colon) : QString();
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (!portOk || port <= 0 || port > 65535 || host.isEmpty())
        return usage(
            QStringLiteral("--listen 需要 地址:端口，例如 127.0.0.1:8470，而不是“%1”。").arg(listen));
    // A certificate needs its key and a key its certificate.
    if (bool(cert) != bool(key))
        return usage(QStringLiteral("--tls-cert 与 --tls-key 要一起给出。"));
    // Plain HTTP on any address other than loopback needs --insecure-http.
    if (!cert && !loopback(host) && !insecure)
        return usage(QStringLiteral("监听 %1 会让口令和报表数据以明文在网络上传送：请给出 --tls-cert 与 "
                                    "--tls-key，或确需明文时加 --insecure-http。")
                         .arg(listen));
    if (!connection)
        return usage(QStringLiteral("没有数据库连接：请用 --connection CS、--database FILE 或环境变量 "
                                    "TALLOW_CONNECTION 指定。"));
    {
        // The book answers, is current, and has its users' table.
        auto db = Connection::open(*connection);
        // This connection only checks the book: it must open and its schema must not be older than
        // the program's. It closes at the end of this block, before serving starts.
        if (!db)
            return reportError(db.error());
        auto version = schemaVersion(*db.value());
        if (!version)
            return reportError(version.error());
        if (*version < currentSchemaVersion())
            return fail(QStringLiteral("账套的结构版本是 %1，当前是 %2：请先运行 tallow-report upgrade。")
                            .arg(*version)
                            .arg(currentSchemaVersion()));
    }

    std::unique_ptr<httplib::Server> http;
    // With a certificate, an SSLServer built from both files; without one, plain HTTP.
    if (cert)
        http = std::make_unique<httplib::SSLServer>(cert->toLocal8Bit().constData(),
                                                    key->toLocal8Bit().constData());
    else
        http = std::make_unique<httplib::Server>();
    // is_valid() is false when the server could not be set up, e.g. certificate or key files that
    // cannot be used.
    if (!http->is_valid())
        return fail(QStringLiteral("无法使用证书 %1 与密钥 %2。").arg(*cert, *key));

    // Lives on this stack until listen_after_bind returns. Every route captures it by reference.
    Server server;
    server.connection = *connection;
    server.secure = bool(cert);
    // Bodies over 64 KiB are refused, and a connection idle for 30 seconds while sending is
    // dropped.
    http->set_payload_max_length(64 * 1024);
    http->set_read_timeout(30, 0);
    // Runs before every route: it resets the thread's log figures, sets the security headers, and
    // refuses paths holding "..".
    http->set_pre_routing_handler([&server](const httplib::Request &req, httplib::Response &res) {
        requestStats.clock.start();
        requestStats.rows = -1;
        server.setHeaders(res);
        // Only our own paths: no file of the disk is served, and ".." never names one.
        if (req.path.find("..") != std::string::npos) {
            server.errorPage(res, 404, QCoreApplication::translate("WebPages", "没有这个页面。"));
            // Handled: httplib sends this response and runs no route.
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // One stderr line per request. The user is looked up at log time, so a login's own request and
    // a logout log "-".
    http->set_logger([&server](const httplib::Request &req, const httplib::Response &res) {
        const QByteArray token = cookie(req, sessionCookie);
        QString user = QStringLiteral("-");
        if (!token.isEmpty())
            if (auto s = server.sessions.find(token))
                user = s->user;
        // time, user, path, status, rows (- where none were asked for), milliseconds
        const QByteArray rows =
            requestStats.rows < 0 ? QByteArray("-") : QByteArray::number(requestStats.rows);
        std::fprintf(stderr, "%s %s %s %d %s %lld\n",
                     qPrintable(QDateTime::currentDateTime().toString(Qt::ISODate)), qPrintable(user),
                     req.path.c_str(), res.status, rows.constData(),
                     requestStats.clock.isValid() ? qint64(requestStats.clock.elapsed()) : 0LL);
    });
    // Fills in a page only when the handler left no body, so errorPage pages and the 401 texts
    // stay as they were written.
    http->set_error_handler([&server](const httplib::Request &, httplib::Response &res) {
        if (res.body.empty())
            server.errorPage(res, res.status,
                             res.status == 404 ? QCoreApplication::translate("WebPages", "没有这个页面。")
                                               : QCoreApplication::translate("WebPages", "请求无法处理。"));
    });
    http->Get("/login", [&server](const httplib::Request &, httplib::Response &res) {
        server.loginForm(res, QString());
    });
    http->Post("/login",
               [&server](const httplib::Request &req, httplib::Response &res) { server.login(req, res); });
    http->Post("/logout",
               [&server](const httplib::Request &req, httplib::Response &res) { server.logout(req, res); });
    http->Get("/", [&server](const httplib::Request &req, httplib::Response &res) {
        const auto session = server.sessionOf(req);
        if (!session)
            return server.needLogin(res, false);
        server.page(res, 200, reportListPage(session->user, session->csrf));
    });
    http->Get("/static/tallow.css", [](const httplib::Request &, httplib::Response &res) {
        res.set_content(styleSheet().toStdString(), "text/css; charset=utf-8");
    });
    // httplib matches a route's pattern against the whole path, so this one never takes
    // /report/NAME/run or /chart.
    http->Get(R"(/report/([A-Za-z0-9]+))", [&server](const httplib::Request &req, httplib::Response &res) {
        server.reportPage(req, res);
    });
    // The file is read once, on the first request. If it is missing, every request answers 404.
    http->Get("/static/chart.js", [&server](const httplib::Request &, httplib::Response &res) {
        static const QByteArray library = [] {
            QFile file(chartLibrary);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        if (library.isEmpty())
            return server.errorPage(
                res, 404, QCoreApplication::translate("WebPages", "没有安装 Chart.js（libjs-chart.js）。"));
        res.set_content(library.toStdString(), "text/javascript; charset=utf-8");
    });
    http->Get("/static/tallow-pick.js", [](const httplib::Request &, httplib::Response &res) {
        res.set_content(pickScript().toStdString(), "text/javascript; charset=utf-8");
    });
    http->Get("/pick",
              [&server](const httplib::Request &req, httplib::Response &res) { server.pick(req, res); });
    http->Get("/static/tallow-chart.js", [](const httplib::Request &, httplib::Response &res) {
        res.set_content(chartScript().toStdString(), "text/javascript; charset=utf-8");
    });
    http->Get(R"(/report/([A-Za-z0-9]+)/chart)",
              [&server](const httplib::Request &req, httplib::Response &res) { server.chart(req, res); });
    http->Get(R"(/report/([A-Za-z0-9]+)/detail)",
              [&server](const httplib::Request &req, httplib::Response &res) { server.detail(req, res); });
    http->Get(R"(/report/([A-Za-z0-9]+)/run)",
              [&server](const httplib::Request &req, httplib::Response &res) { server.runReport(req, res); });

    // Set up before binding and listening, so the server's threads start with the signals blocked.
    stopOnSignal(*http);
    // Binding happens first so a taken port is reported before the address line is printed.
    if (!http->bind_to_port(host.toStdString(), port))
        return fail(QStringLiteral("无法监听 %1：地址不可用或端口已被占用。").arg(listen));
    std::fprintf(stderr, "tallow-report serve: %s://%s/\n", cert ? "https" : "http", qPrintable(listen));
    // Flushed so the address shows before listening blocks.
    std::fflush(stderr);
    // Blocks until stop(), then returns 0.
    http->listen_after_bind();
    return 0;
}

} // namespace tallow::cli
