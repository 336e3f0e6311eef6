<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>HostWindow</name>
    <message>
        <source>报表(&amp;R)</source>
        <translation>&amp;Reports</translation>
    </message>
    <message>
        <source>系统(&amp;S)</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:15pt&apos;&gt;%1&lt;/p&gt;&lt;p&gt;从“报表”菜单打开报表。&lt;/p&gt;&lt;p&gt;数据库：%2&lt;br&gt;用户：%3（%4）&#x3000;会计期间：%5 年 %6 期&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:15pt&apos;&gt;%1&lt;/p&gt;&lt;p&gt;Open a report from the Reports menu.&lt;/p&gt;&lt;p&gt;Database: %2&lt;br&gt;User: %3 (%4)   Accounting period: %6 of %5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>设置文件：%1</source>
        <translation>Settings file: %1</translation>
    </message>
    <message>
        <source>条件文本（以 and 开头，例如 and fItemNumber like &apos;03%&apos;）：</source>
        <translation>Condition text (starting with and, for example and fItemNumber like &apos;03%&apos;):</translation>
    </message>
    <message>
        <source>无法写入设置文件。</source>
        <translation>The settings file cannot be written.</translation>
    </message>
    <message>
        <source>设置已保存。</source>
        <translation>Settings saved.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>系统设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>消息标题：</source>
        <translation>Message title:</translation>
    </message>
    <message>
        <source>数据库连接字符串：</source>
        <translation>Database connection string:</translation>
    </message>
    <message>
        <source>登录用户编号：</source>
        <translation>User ID:</translation>
    </message>
    <message>
        <source>登录用户名称：</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>当前会计年度：</source>
        <translation>Current fiscal year:</translation>
    </message>
    <message>
        <source>当前会计期间：</source>
        <translation>Current period:</translation>
    </message>
    <message>
        <source>数量金额小数位数：</source>
        <translation>Decimals of quantities and amounts:</translation>
    </message>
    <message>
        <source>单价小数位数：</source>
        <translation>Decimals of prices:</translation>
    </message>
    <message>
        <source>主程序文件夹：</source>
        <translation>Host program folder:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
