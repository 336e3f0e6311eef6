-- Rows every TallowStock database starts with.
insert into tblItemclass (fitemclassid, fnumber, fname, fItemType) values
    (1, '001', '客户', 0), (2, '002', '供应商', 0), (3, '003', '物料', 0), (4, '004', '仓库', 0),
    (5, '005', '仓位', 0), (6, '006', '计量单位', 0), (7, '007', '批次', 0), (9, '009', '职员', 0);

insert into tblSubType (fitemid, fitemclassid, fnumber, fname) values
    (1, 30, '01', '现销'), (2, 30, '02', '赊销'), (3, 30, '03', '分期收款'),
    (4, 30, '04', '委托代销'), (5, 30, '05', '直运销售');

insert into tblMoneyAgeSetup (noid, fday1, fday2) values
    (1, 0, 30), (2, 31, 60), (3, 61, 90), (4, 91, 180);

insert into tblUser (fuserid, fname) values (1, '系统管理员');

-- Condition set 3000: the fields of the stock-on-hand condition grid.
insert into tblFindInfoentry2 (fentryid, ftypeid, fTitlename, fFieldName, fNumType, fItemclassid, fNumberName) values
    (1, 3000, '物料代码', 'fItemNumber', 2, 3, ''),
    (2, 3000, '物料名称', 'fItemName', 2, 0, ''),
    (3, 3000, '规格型号', 'fmodel', 2, 0, ''),
    (4, 3000, '仓库代码', 'fStockNumber', 2, 4, ''),
    (5, 3000, '仓库名称', 'fstockname', 2, 0, ''),
    (6, 3000, '仓位代码', 'fStockPlaceNumber', 2, 5, ''),
    (7, 3000, '批次号', 'fbatchno', 2, 7, ''),
    (8, 3000, '数量（基本）', 'fqty3', 1, 0, ''),
    (9, 3000, '数量（辅助）', 'fqty4', 1, 0, ''),
    (10, 3000, '金额', 'famount', 1, 0, '');
