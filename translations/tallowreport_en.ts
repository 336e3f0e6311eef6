<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Report</name>
    <message>
        <source>收发存汇总表</source>
        <translation>Receipt/Issue/Balance Summary</translation>
    </message>
    <message>
        <source>收发存日报表</source>
        <translation>Daily Receipt/Issue/Balance Report</translation>
    </message>
    <message>
        <source>应收款账龄分析表</source>
        <translation>Receivables Aging</translation>
    </message>
    <message>
        <source>应付款账龄分析表</source>
        <translation>Payables Aging</translation>
    </message>
    <message>
        <source>客户应收款报表</source>
        <translation>Customer Receivables</translation>
    </message>
    <message>
        <source>供应商应付款报表</source>
        <translation>Supplier Payables</translation>
    </message>
    <message>
        <source>即时库存（按条件直接查询）…</source>
        <translation>Stock on Hand (Direct Condition)…</translation>
    </message>
    <message>
        <source>客户销售情况明细表</source>
        <translation>Customer Sales Detail</translation>
    </message>
    <message>
        <source>客户销售情况汇总表</source>
        <translation>Customer Sales Summary</translation>
    </message>
    <message>
        <source>存货收发明细表</source>
        <translation>Goods Receipt/Issue Detail</translation>
    </message>
    <message>
        <source>存货收发单据汇总表</source>
        <translation>Goods Receipt/Issue Bill Summary</translation>
    </message>
    <message>
        <source>存货收发汇总表</source>
        <translation>Goods Receipt/Issue Summary</translation>
    </message>
    <message>
        <source>存货存量比较表</source>
        <translation>Stock Level Comparison</translation>
    </message>
    <message>
        <source>销售毛利润统计表</source>
        <translation>Gross Profit on Sales</translation>
    </message>
    <message>
        <source>即时库存</source>
        <translation>Stock on Hand</translation>
    </message>
    <message>
        <source>即时库存查询</source>
        <translation>Stock on Hand Query</translation>
    </message>
</context>
<context>
    <name>tallow::CriteriaDialog</name>
    <message>
        <source>确定(&amp;Q)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;E)</source>
        <translation>Canc&amp;el</translation>
    </message>
    <message>
        <source>选择（F7）</source>
        <translation>Choose (F7)</translation>
    </message>
    <message>
        <source>%1最多 %2 个字符，这里有 %3 个，请改短。</source>
        <translation>%1 takes at most %2 characters; this has %3. Please shorten it.</translation>
    </message>
    <message>
        <source>代码合起来太长：这张报表的全部条件最多只能有 %3 个字符。最长的代码在“%1”中（%2 个字符），请输入较短的代码。</source>
        <translation>The codes are too long together: this report takes at most %3 characters of conditions. The longest code is in "%1" (%2 characters); please enter shorter codes.</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source> 起</source>
        <translation> onwards</translation>
    </message>
    <message>
        <source>至 </source>
        <translation>up to </translation>
    </message>
    <message>
        <source> 至 </source>
        <translation> to </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 没有“%2”这一项</source>
        <translation>%1 has no item "%2"</translation>
    </message>
    <message>
        <source>%1 没有控件 %2</source>
        <translation>%1 has no control %2</translation>
    </message>
    <message>
        <source>起始日期 %1 晚于截止日期 %2，请重新输入。</source>
        <translation>The start date %1 is after the end date %2. Please enter them again.</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose </translation>
    </message>
</context>
<context>
    <name>tallow::GridFindBar</name>
    <message>
        <source>查找：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>代码、名称或数字</source>
        <translation>Code, name or number</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>找不到“%1”</source>
        <translation>"%1" not found</translation>
    </message>
</context>
<context>
    <name>tallow::ResultWindow</name>
    <message>
        <source>更多按钮</source>
        <translation>More buttons</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>审核</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>打印模板设计</source>
        <translation>Print Template Design</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>恢复预设列宽</source>
        <translation>Restore Default Column Widths</translation>
    </message>
    <message>
        <source>导出到Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>打开明细</source>
        <translation>Open Detail</translation>
    </message>
    <message>
        <source>没有符合条件的记录</source>
        <translation>No records match</translation>
    </message>
    <message>
        <source>共 %1 行</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>导出成功!</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>Excel文件(*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>数值导出为数字</source>
        <translation>Export values as numbers</translation>
    </message>
</context>
</TS>