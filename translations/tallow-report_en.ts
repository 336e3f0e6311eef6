<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>WebPages</name>
    <message>
        <source>zh-CN</source>
        <translation>en</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>登录 - 塔洛报表</source>
        <translation>Log in - TallowReport</translation>
    </message>
    <message>
        <source>塔洛报表</source>
        <translation>TallowReport</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>口令</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>报表 - 塔洛报表</source>
        <translation>Reports - TallowReport</translation>
    </message>
    <message>
        <source>报表</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>与/或</source>
        <translation>And/Or</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>第 %1 行 与/或</source>
        <translation>Row %1 and/or</translation>
    </message>
    <message>
        <source>第 %1 行 字段</source>
        <translation>Row %1 field</translation>
    </message>
    <message>
        <source>第 %1 行 比较</source>
        <translation>Row %1 comparison</translation>
    </message>
    <message>
        <source>第 %1 行 值</source>
        <translation>Row %1 value</translation>
    </message>
    <message>
        <source> - 塔洛报表</source>
        <translation> - TallowReport</translation>
    </message>
    <message>
        <source>查询方案</source>
        <translation>Query scheme</translation>
    </message>
    <message>
        <source>（不用方案）</source>
        <translation>(no scheme)</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>下载：</source>
        <translation>Download: </translation>
    </message>
    <message>
        <source>账龄合计</source>
        <translation>Aging totals</translation>
    </message>
    <message>
        <source>错误 - 塔洛报表</source>
        <translation>Error - TallowReport</translation>
    </message>
    <message>
        <source>需要登录。
</source>
        <translation>Please log in.
</translation>
    </message>
    <message>
        <source>登录表单已过期，请再试一次。</source>
        <translation>The login form has expired; please try again.</translation>
    </message>
    <message>
        <source>连续登录失败的次数太多，请过一刻钟再试。</source>
        <translation>Too many failed logins in a row; please try again in a quarter of an hour.</translation>
    </message>
    <message>
        <source>无法打开账套。</source>
        <translation>Cannot open the book.</translation>
    </message>
    <message>
        <source>无法读取用户表（账套是否已用 tallow-report upgrade 升级？）。</source>
        <translation>Cannot read the users table (has the book been upgraded with tallow-report upgrade?).</translation>
    </message>
    <message>
        <source>用户名或口令不对。</source>
        <translation>Wrong user name or password.</translation>
    </message>
    <message>
        <source>请求缺少有效的表单令牌。</source>
        <translation>The request lacks a valid form token.</translation>
    </message>
    <message>
        <source>报表 %1 没有控件“%2”。</source>
        <translation>Report %1 has no control &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>没有选项“%1”。</source>
        <translation>There is no option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>没有报表“%1”。</source>
        <translation>There is no report &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>format 只能是 jsonl、csv、xlsx 或 pdf。</source>
        <translation>format must be jsonl, csv, xlsx or pdf.</translation>
    </message>
    <message>
        <source>无法加载打印模块。</source>
        <translation>Cannot load the printing module.</translation>
    </message>
    <message>
        <source>无法生成 PDF。</source>
        <translation>Cannot make the PDF.</translation>
    </message>
    <message>
        <source>无法读取生成的 PDF。</source>
        <translation>Cannot read the PDF made.</translation>
    </message>
    <message>
        <source>报表没有运行完，没有生成工作簿。</source>
        <translation>The report did not run to its end; no workbook was made.</translation>
    </message>
    <message>
        <source>无法读取生成的工作簿。</source>
        <translation>Cannot read the workbook made.</translation>
    </message>
    <message>
        <source>报表没有运行完，上面的行不完整。</source>
        <translation>The report did not run to its end: the rows above are not complete.</translation>
    </message>
    <message>
        <source>共 %1 行</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>报表“%1”的行没有明细。</source>
        <translation>The rows of report &quot;%1&quot; have no detail.</translation>
    </message>
    <message>
        <source>明细需要行号 row 与代码 key。</source>
        <translation>A detail needs the row number row and the code key.</translation>
    </message>
    <message>
        <source>报表的行已经变了，请重新查询。</source>
        <translation>The report&apos;s rows have changed; please run it again.</translation>
    </message>
    <message>
        <source>无法打开这一行的明细。</source>
        <translation>Cannot open this row&apos;s detail.</translation>
    </message>
    <message>
        <source>这一行没有明细。</source>
        <translation>This row has no detail.</translation>
    </message>
    <message>
        <source>报表没有运行完。</source>
        <translation>The report did not run to its end.</translation>
    </message>
    <message>
        <source>没有这种代码。</source>
        <translation>There is no such kind of code.</translation>
    </message>
    <message>
        <source>无法读取代码。</source>
        <translation>Cannot read the codes.</translation>
    </message>
    <message>
        <source>报表“%1”没有图表。</source>
        <translation>Report &quot;%1&quot; has no chart.</translation>
    </message>
    <message>
        <source>没有这个页面。</source>
        <translation>There is no such page.</translation>
    </message>
    <message>
        <source>请求无法处理。</source>
        <translation>The request cannot be handled.</translation>
    </message>
    <message>
        <source>没有安装 Chart.js（libjs-chart.js）。</source>
        <translation>Chart.js (libjs-chart.js) is not installed.</translation>
    </message>
</context>
</TS>
