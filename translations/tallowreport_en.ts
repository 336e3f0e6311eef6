<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ChartData</name>
    <message>
        <source>账龄分布（按分组）</source>
        <translation>Aging by Group</translation>
    </message>
    <message>
        <source>账龄合计</source>
        <translation>Aging Totals</translation>
    </message>
    <message>
        <source>销售毛利率前 %1 名</source>
        <translation>Top %1 Margins</translation>
    </message>
    <message>
        <source>销售毛利率(%)</source>
        <translation>Margin (%)</translation>
    </message>
    <message>
        <source>库存与上下限</source>
        <translation>Stock and Limits</translation>
    </message>
    <message>
        <source>最低库存</source>
        <translation>Min. stock</translation>
    </message>
    <message>
        <source>实存数量</source>
        <translation>Qty on hand</translation>
    </message>
    <message>
        <source>最高库存</source>
        <translation>Max. stock</translation>
    </message>
</context>
<context>
    <name>Column</name>
    <message>
        <source>产品代码</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>产品名称</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>规格型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>销售数量</source>
        <translation>Sales qty</translation>
    </message>
    <message>
        <source>计量单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>销售金额</source>
        <translation>Sales amount</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>客户代码</source>
        <translation>Customer code</translation>
    </message>
    <message>
        <source>客户名称</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>业务员</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>单据编号</source>
        <translation>Bill no.</translation>
    </message>
    <message>
        <source>单据类型</source>
        <translation>Bill type</translation>
    </message>
    <message>
        <source>物料代码</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>物料名称</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>仓库</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>入库</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>出库</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>数量（基本）</source>
        <translation>Qty (base)</translation>
    </message>
    <message>
        <source>存货代码</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>存货名称</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>基本计量单位</source>
        <translation>Base unit</translation>
    </message>
    <message>
        <source>平均单价</source>
        <translation>Avg. price</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>期间</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>期初结存</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>本期收入</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>本期发出</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>期末结存</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>仓库代码</source>
        <translation>Warehouse code</translation>
    </message>
    <message>
        <source>上期结存</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>昨日结存</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>今日收入</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>今日发出</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>今日结存</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>仓库名称</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>默认计量单位</source>
        <translation>Default unit</translation>
    </message>
    <message>
        <source>最低库存</source>
        <translation>Min. stock</translation>
    </message>
    <message>
        <source>最高库存</source>
        <translation>Max. stock</translation>
    </message>
    <message>
        <source>应收余额</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>距发货日期</source>
        <translation>Since delivery</translation>
    </message>
    <message>
        <source>供应商代码</source>
        <translation>Supplier code</translation>
    </message>
    <message>
        <source>供应商名称</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <source>应付余额</source>
        <translation>Payable</translation>
    </message>
    <message>
        <source>距收货日期</source>
        <translation>Since receipt</translation>
    </message>
    <message>
        <source>截止日期</source>
        <translation>Cut-off date</translation>
    </message>
    <message>
        <source>信用期限(天)</source>
        <translation>Credit days</translation>
    </message>
    <message>
        <source>信用额度(元)</source>
        <translation>Credit limit</translation>
    </message>
    <message>
        <source>%1-%2天</source>
        <translation>%1-%2 days</translation>
    </message>
    <message>
        <source>%1天以上</source>
        <translation>Over %1 days</translation>
    </message>
    <message>
        <source>客户ID</source>
        <translation>Customer ID</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>本期收款</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>供应商ID</source>
        <translation>Supplier ID</translation>
    </message>
    <message>
        <source>本期付款</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>期初余额</source>
        <translation>Opening balance</translation>
    </message>
    <message>
        <source>本期开票</source>
        <translation>Invoiced</translation>
    </message>
    <message>
        <source>期末结余</source>
        <translation>Closing balance</translation>
    </message>
    <message>
        <source>存货名称及规格型号</source>
        <translation>Item name and model</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Batch no.</translation>
    </message>
    <message>
        <source>实存数量</source>
        <translation>Qty on hand</translation>
    </message>
    <message>
        <source>销售毛利率</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>销售单价</source>
        <translation>Sales price</translation>
    </message>
    <message>
        <source>销售额</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>成本单价</source>
        <translation>Unit cost</translation>
    </message>
    <message>
        <source>成本</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>销售毛利</source>
        <translation>Gross profit</translation>
    </message>
    <message>
        <source>销售毛利率%</source>
        <translation>Margin %</translation>
    </message>
    <message>
        <source>仓位</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>计量单位（基本）</source>
        <translation>Unit (base)</translation>
    </message>
    <message>
        <source>数量（辅助）</source>
        <translation>Qty (alt.)</translation>
    </message>
    <message>
        <source>计量单位（辅助）</source>
        <translation>Unit (alt.)</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>合计：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>占百分比(%)</source>
        <translation>Share (%)</translation>
    </message>
    <message>
        <source>占百分比</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>FlexGridView</name>
    <message>
        <source>小计行</source>
        <translation>Subtotal row</translation>
    </message>
    <message>
        <source>百分比行</source>
        <translation>Percentage row</translation>
    </message>
    <message>
        <source>合计行</source>
        <translation>Total row</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>第 %1 页  共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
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
    <message>
        <source>采购入库单</source>
        <translation>Purchase receipt</translation>
    </message>
    <message>
        <source>销售出库单</source>
        <translation>Sales delivery</translation>
    </message>
    <message>
        <source>其它入库单</source>
        <translation>Other receipt</translation>
    </message>
    <message>
        <source>其它出库单</source>
        <translation>Other issue</translation>
    </message>
    <message>
        <source>盘盈单</source>
        <translation>Stocktake surplus</translation>
    </message>
    <message>
        <source>盘亏单</source>
        <translation>Stocktake shortage</translation>
    </message>
    <message>
        <source>仓库调拨单</source>
        <translation>Warehouse transfer</translation>
    </message>
    <message>
        <source>生产领料</source>
        <translation>Production issue</translation>
    </message>
    <message>
        <source>产成品入库</source>
        <translation>Finished goods receipt</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>截止日期：</source>
        <translation>Up to:</translation>
    </message>
    <message>
        <source>按仓库汇总</source>
        <translation>Sum by warehouse</translation>
    </message>
    <message>
        <source>包含仓库调拨单</source>
        <translation>Include warehouse transfers</translation>
    </message>
    <message>
        <source>包含库存盘点单据</source>
        <translation>Include stocktake bills</translation>
    </message>
    <message>
        <source>包含禁用物料</source>
        <translation>Include disabled items</translation>
    </message>
    <message>
        <source>本期未发生不显示</source>
        <translation>Hide items without movement in the period</translation>
    </message>
    <message>
        <source>余额为零不显示</source>
        <translation>Hide zero balances</translation>
    </message>
    <message>
        <source>当日未发生不显示</source>
        <translation>Hide items without movement that day</translation>
    </message>
    <message>
        <source>结余为零不显示</source>
        <translation>Hide zero closing stock</translation>
    </message>
    <message>
        <source>客户代码：</source>
        <translation>Customer code:</translation>
    </message>
    <message>
        <source>供应商代码：</source>
        <translation>Supplier code:</translation>
    </message>
    <message>
        <source>供应商编码：</source>
        <translation>Supplier code:</translation>
    </message>
    <message>
        <source>客户代码:</source>
        <translation>Customer code:</translation>
    </message>
    <message>
        <source>供应商代码:</source>
        <translation>Supplier code:</translation>
    </message>
    <message>
        <source> 全部</source>
        <translation> all</translation>
    </message>
    <message>
        <source> 小于等于</source>
        <translation> up to </translation>
    </message>
    <message>
        <source> 大于等于</source>
        <translation> from </translation>
    </message>
    <message>
        <source>截止日期: </source>
        <translation>Cut-off date: </translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>起始日期</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>截止日期</source>
        <translation>Cut-off date</translation>
    </message>
    <message>
        <source>起止相同的代码只取该代码（钻取）</source>
        <translation>Equal from and to codes take that code alone (drill-down)</translation>
    </message>
    <message>
        <source>分级汇总</source>
        <translation>Subtotals by level</translation>
    </message>
    <message>
        <source>单据日期（起）</source>
        <translation>Bill date (from)</translation>
    </message>
    <message>
        <source>单据日期（止）</source>
        <translation>Bill date (to)</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>只显示不足与多余物料</source>
        <translation>Only items short or over</translation>
    </message>
    <message>
        <source>按批次汇总</source>
        <translation>Totals per batch</translation>
    </message>
    <message>
        <source>按客户(明细)</source>
        <translation>By customer (detail)</translation>
    </message>
    <message>
        <source>按客户(汇总)</source>
        <translation>By customer (totals)</translation>
    </message>
    <message>
        <source>按存货(汇总)</source>
        <translation>By item (totals)</translation>
    </message>
    <message>
        <source>日期（起）</source>
        <translation>Date (from)</translation>
    </message>
    <message>
        <source>日期（止）</source>
        <translation>Date (to)</translation>
    </message>
    <message>
        <source>按物料排序</source>
        <translation>Sort by item</translation>
    </message>
    <message>
        <source>按仓库排序</source>
        <translation>Sort by warehouse</translation>
    </message>
    <message>
        <source>客户代码（从）</source>
        <translation>Customer code (from)</translation>
    </message>
    <message>
        <source>客户代码（至）</source>
        <translation>Customer code (to)</translation>
    </message>
    <message>
        <source>供应商代码（从）</source>
        <translation>Supplier code (from)</translation>
    </message>
    <message>
        <source>供应商代码（至）</source>
        <translation>Supplier code (to)</translation>
    </message>
    <message>
        <source>供应商编码（从）</source>
        <translation>Supplier code (from)</translation>
    </message>
    <message>
        <source>供应商编码（至）</source>
        <translation>Supplier code (to)</translation>
    </message>
    <message>
        <source>物料代码（从）</source>
        <translation>Item code (from)</translation>
    </message>
    <message>
        <source>物料代码（至）</source>
        <translation>Item code (to)</translation>
    </message>
    <message>
        <source>业务员代码（从）</source>
        <translation>Salesperson code (from)</translation>
    </message>
    <message>
        <source>业务员代码（至）</source>
        <translation>Salesperson code (to)</translation>
    </message>
    <message>
        <source>单据状态</source>
        <translation>Bill status</translation>
    </message>
    <message>
        <source>钩稽状态</source>
        <translation>Match status</translation>
    </message>
    <message>
        <source>销售方式（全部，或一种方式的名称或代码）</source>
        <translation>Sales type (all, or one type&apos;s name or code)</translation>
    </message>
    <message>
        <source>物料编码（从）</source>
        <translation>Item code (from)</translation>
    </message>
    <message>
        <source>物料编码（至）</source>
        <translation>Item code (to)</translation>
    </message>
    <message>
        <source>仓库编码（从）</source>
        <translation>Warehouse code (from)</translation>
    </message>
    <message>
        <source>仓库编码（至）</source>
        <translation>Warehouse code (to)</translation>
    </message>
    <message>
        <source>从年</source>
        <translation>From year</translation>
    </message>
    <message>
        <source>从期</source>
        <translation>From period</translation>
    </message>
    <message>
        <source>至年</source>
        <translation>To year</translation>
    </message>
    <message>
        <source>至期</source>
        <translation>To period</translation>
    </message>
    <message>
        <source>存货代码（从）</source>
        <translation>Item code (from)</translation>
    </message>
    <message>
        <source>存货代码（至）</source>
        <translation>Item code (to)</translation>
    </message>
    <message>
        <source>仓库代码（至）</source>
        <translation>Warehouse code (to)</translation>
    </message>
    <message>
        <source>仓库代码（从）</source>
        <translation>Warehouse code (from)</translation>
    </message>
    <message>
        <source>客户（从）</source>
        <translation>Customer (from)</translation>
    </message>
    <message>
        <source>客户（至）</source>
        <translation>Customer (to)</translation>
    </message>
    <message>
        <source>存货（从）</source>
        <translation>Item (from)</translation>
    </message>
    <message>
        <source>存货（至）</source>
        <translation>Item (to)</translation>
    </message>
    <message>
        <source>条件表格，行 1-10；列 1 与/或，2 字段（如 物料代码），5 比较（如 包含、大于），7 值</source>
        <translation>Condition grid, rows 1-10; column 1 and/or, 2 field (such as 物料代码), 5 comparison (such as 包含, 大于), 7 value</translation>
    </message>
</context>
<context>
    <name>tallow::ChartWindow</name>
    <message>
        <source> - 图表</source>
        <translation> - Chart</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>按分组</source>
        <translation>By Group</translation>
    </message>
    <message>
        <source>账龄合计</source>
        <translation>Aging Totals</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>毛利率前 20 名</source>
        <translation>Top 20 Margins</translation>
    </message>
    <message>
        <source>库存与上下限</source>
        <translation>Stock and Limits</translation>
    </message>
    <message>
        <source>PNG 图片(*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>导出成功!</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>无法打印图表：打印机不能开始打印。</source>
        <translation>Cannot print the chart: the printer could not start printing.</translation>
    </message>
</context>
<context>
    <name>tallow::ConditionGrid</name>
    <message>
        <source>与/或</source>
        <translation>And/Or</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>字段名</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>代码名</source>
        <translation>Code name</translation>
    </message>
    <message>
        <source>类别类型</source>
        <translation>Class type</translation>
    </message>
    <message>
        <source>第 %1 行条件不完整，请选择%2，或点“清空条件”重新设置。</source>
        <translation>The condition in row %1 is not complete: choose %2, or clear the conditions and start again.</translation>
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
        <translation>The codes are too long together: this report takes at most %3 characters of conditions. The longest code is in &quot;%1&quot; (%2 characters); please enter shorter codes.</translation>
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
        <translation>%1 has no item &quot;%2&quot;</translation>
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
    <name>tallow::CustomerSaleFind</name>
    <message>
        <source>条件</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>起始日期:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>截止日期:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>物料代码:</source>
        <translation>Item code:</translation>
    </message>
    <message>
        <source>客户代码:</source>
        <translation>Customer code:</translation>
    </message>
    <message>
        <source>业务员代码:</source>
        <translation>Salesperson code:</translation>
    </message>
    <message>
        <source>至:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>钩稽状态:</source>
        <translation>Matching status:</translation>
    </message>
    <message>
        <source>单据状态:</source>
        <translation>Bill status:</translation>
    </message>
    <message>
        <source>销售方式:</source>
        <translation>Sales method:</translation>
    </message>
    <message>
        <source>分级汇总</source>
        <translation>Subtotal by level</translation>
    </message>
    <message>
        <source>列表中选中的代码不是有效的整数，请重新选择。</source>
        <translation>The code chosen in the list is not a valid whole number; please choose again.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>物料</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>业务员</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>单据状态：</source>
        <translation>Bill status: </translation>
    </message>
    <message>
        <source>钩稽状态：</source>
        <translation>Matching status: </translation>
    </message>
</context>
<context>
    <name>tallow::GoodsDetailFind</name>
    <message>
        <source>单据日期</source>
        <translation>Bill date</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>单据类型</source>
        <translation>Bill types</translation>
    </message>
    <message>
        <source>单据状态：</source>
        <translation>Bill status: </translation>
    </message>
    <message>
        <source>物料编码</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>仓库编码</source>
        <translation>Warehouse code</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>物料</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>仓库</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>单据类型：</source>
        <translation>Bill types: </translation>
    </message>
</context>
<context>
    <name>tallow::GoodsSumFind</name>
    <message>
        <source>期间</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>年</source>
        <translation>year</translation>
    </message>
    <message>
        <source>期</source>
        <translation>period</translation>
    </message>
    <message>
        <source>存货代码</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>请输入整数的年份和期间。</source>
        <translation>Please enter whole numbers for the years and periods.</translation>
    </message>
    <message>
        <source>期间：%1 年第 %2 期 至 %3 年第 %4 期&#x3000;</source>
        <translation>Periods: %1 period %2 to %3 period %4&#x3000;</translation>
    </message>
    <message>
        <source>存货</source>
        <translation>Item</translation>
    </message>
</context>
<context>
    <name>tallow::GoodsSumResult</name>
    <message>
        <source>单据汇总</source>
        <translation>Bill Summary</translation>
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
        <translation>&quot;%1&quot; not found</translation>
    </message>
</context>
<context>
    <name>tallow::InOutSumFind</name>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>仓库代码</source>
        <translation>Warehouse code</translation>
    </message>
    <message>
        <source>物料代码</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>物料</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>仓库</source>
        <translation>Warehouse</translation>
    </message>
</context>
<context>
    <name>tallow::MoneyFindBase</name>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>截止日期：</source>
        <translation>Up to:</translation>
    </message>
</context>
<context>
    <name>tallow::NoticeFind</name>
    <message>
        <source>单据总数及取数时间</source>
        <translation>Bills counted and time taken</translation>
    </message>
    <message>
        <source>物料代码：</source>
        <translation>Item code:</translation>
    </message>
    <message>
        <source>至：</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>只显示不足与多余物料</source>
        <translation>Only items below or above their levels</translation>
    </message>
    <message>
        <source>按批次汇总</source>
        <translation>Sum by batch</translation>
    </message>
    <message>
        <source>物料</source>
        <translation>Item</translation>
    </message>
</context>
<context>
    <name>tallow::ReportPrint</name>
    <message>
        <source>适合宽度</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>整页</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>报表打印</source>
        <translation>Report Print</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>First</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>末页</source>
        <translation>Last</translation>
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
        <source>页面设置</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>缩放到页宽</source>
        <translation>Shrink to Page Width</translation>
    </message>
    <message>
        <source>页面设置无效：%1
本次改用默认页面设置。</source>
        <translation>The page setup is not valid: %1
The default page setup is used this time.</translation>
    </message>
    <message>
        <source> / %1 页 </source>
        <translation> / %1 pages </translation>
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
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>报印预览</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>tallow::SaleGetsFind</name>
    <message>
        <source>查找依据</source>
        <translation>Find by</translation>
    </message>
    <message>
        <source>按客户(明细)</source>
        <translation>By customer (detail)</translation>
    </message>
    <message>
        <source>按客户(汇总)</source>
        <translation>By customer (summary)</translation>
    </message>
    <message>
        <source>按存货(汇总)</source>
        <translation>By item (summary)</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>存货</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>方式：</source>
        <translation>By: </translation>
    </message>
</context>
<context>
    <name>tallow::TimeStockFind</name>
    <message>
        <source>保存方案</source>
        <translation>Save scheme</translation>
    </message>
    <message>
        <source>删除方案</source>
        <translation>Delete scheme</translation>
    </message>
    <message>
        <source>清空条件</source>
        <translation>Clear criteria</translation>
    </message>
    <message>
        <source>查询方案</source>
        <translation>Saved schemes</translation>
    </message>
    <message>
        <source>按批次汇总</source>
        <translation>Sum by batch</translation>
    </message>
    <message>
        <source>按物料排序</source>
        <translation>Order by item</translation>
    </message>
    <message>
        <source>按仓库排序</source>
        <translation>Order by warehouse</translation>
    </message>
    <message>
        <source>查询条件</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>F7 或下拉选择代码；方案双击载入。</source>
        <translation>F7 or the drop-down picks a code; double-click a scheme to load it.</translation>
    </message>
    <message>
        <source>请输入方案名称</source>
        <translation>Please enter the scheme&apos;s name</translation>
    </message>
    <message>
        <source>请输入方案名称!</source>
        <translation>Please enter the scheme&apos;s name!</translation>
    </message>
    <message>
        <source>方案保存成功!</source>
        <translation>The scheme was saved.</translation>
    </message>
    <message>
        <source>确定要删除吗?</source>
        <translation>Delete it?</translation>
    </message>
    <message>
        <source>删除成功!</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <source>默认方案不能删除!</source>
        <translation>The default scheme cannot be deleted!</translation>
    </message>
</context>
<context>
    <name>tallow::UserDesign</name>
    <message>
        <source>单据打印模板设计器</source>
        <translation>Print Template Designer</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为文件</source>
        <translation>Save As File</translation>
    </message>
    <message>
        <source>从文件导入</source>
        <translation>Import from File</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>增加文字</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>删除文字</source>
        <translation>Delete Text</translation>
    </message>
    <message>
        <source>分组标题</source>
        <translation>Group heading</translation>
    </message>
    <message>
        <source>列标题</source>
        <translation>Column heading</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>宽度(缇)</source>
        <translation>Width (twips)</translation>
    </message>
    <message>
        <source>显示格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>修改明细列</source>
        <translation>Change detail columns</translation>
    </message>
    <message>
        <source>文字控件</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>左(缇)</source>
        <translation>Left (twips)</translation>
    </message>
    <message>
        <source>上(缇)</source>
        <translation>Top (twips)</translation>
    </message>
    <message>
        <source>宽(缇)</source>
        <translation>Width (twips)</translation>
    </message>
    <message>
        <source>高(缇)</source>
        <translation>Height (twips)</translation>
    </message>
    <message>
        <source>字号(磅)</source>
        <translation>Size (points)</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>报表头高度(缇)</source>
        <translation>Report header height (twips)</translation>
    </message>
    <message>
        <source>报表尾高度(缇)</source>
        <translation>Report footer height (twips)</translation>
    </message>
    <message>
        <source>页脚文字</source>
        <translation>Page footer text</translation>
    </message>
    <message>
        <source>文字中的 {title} 为报表标题；页脚中的 {page}、{pages} 为页码和总页数。方向键移动所选文字，Shift+方向键改变大小。</source>
        <translation>In a text, {title} is the report&apos;s title; in the page footer, {page} and {pages} are the page number and the page count. The arrow keys move the selected text, Shift+arrow keys resize it.</translation>
    </message>
    <message>
        <source>修改文字</source>
        <translation>Change text</translation>
    </message>
    <message>
        <source>移动文字</source>
        <translation>Move text</translation>
    </message>
    <message>
        <source>调整大小</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>报表头高度</source>
        <translation>Report header height</translation>
    </message>
    <message>
        <source>报表尾高度</source>
        <translation>Report footer height</translation>
    </message>
    <message>
        <source>报表头</source>
        <translation>Report header</translation>
    </message>
    <message>
        <source>明细</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>报表尾</source>
        <translation>Report footer</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>打印模板文件(*.grf)</source>
        <translation>Print templates (*.grf)</translation>
    </message>
    <message>
        <source>文件导出成功!</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>模板已修改，尚未保存。确实要退出吗？</source>
        <translation>The template has changes that are not saved. Exit anyway?</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>对齐(左/中/右)</source>
        <translation>Alignment (Left/Center/Right)</translation>
    </message>
</context>
</TS>
