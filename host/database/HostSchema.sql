-- The host's database: code tables, quotas, divisions and the two views the
-- plug-in reads. Every statement may run on an existing database: objects
-- that exist already are left as they are.
--
-- Codes are TEXT (a code typed as a number is stored as its text). Amounts
-- are in 万元 with four decimals, stored as NUMERIC: a whole amount is kept
-- as an exact integer, any other as the nearest double. The views never add
-- the stored doubles: they round each amount to whole 1/10000 (1 元),
-- add those integers exactly and divide once at the end, so a quota divided
-- into 0.1 and 0.2 of 0.3 has a remainder of exactly 0. A CHECK keeps text
-- that is no number out of the amount columns.

-- Budget units. The code eid is built of three-character segments, one per
-- level; peid is the parent's code, the empty text at the top. leafflag '0'
-- marks a unit without units below it.
CREATE TABLE IF NOT EXISTS pubdept (
  eid TEXT NOT NULL PRIMARY KEY,
  peid TEXT DEFAULT '',
  ename TEXT NOT NULL DEFAULT '',
  ecode TEXT NOT NULL DEFAULT '',
  leafflag TEXT NOT NULL DEFAULT '0',
  deptclass INTEGER NOT NULL DEFAULT 1,
  replaceflag TEXT NOT NULL DEFAULT '0',
  useflag TEXT NOT NULL DEFAULT '0'
);
CREATE INDEX IF NOT EXISTS ixPubDeptParent ON pubdept (peid, eid);

-- Users of the host, each with the bureau and the unit they work for.
CREATE TABLE IF NOT EXISTS sysuser (
  userid TEXT NOT NULL PRIMARY KEY,
  username TEXT NOT NULL DEFAULT '',
  burid TEXT,
  eid TEXT
);

-- Code tables. A code may be missing (null) but never appears twice;
-- leafflag '0' marks a bottom-level code, the only ones the lists offer.
CREATE TABLE IF NOT EXISTS pubbudgetkind (
  bkid TEXT UNIQUE,
  bkname TEXT,
  leafflag TEXT NOT NULL DEFAULT '0'
);
CREATE TABLE IF NOT EXISTS pubmoneykind (
  mid TEXT UNIQUE,
  mname TEXT,
  leafflag TEXT NOT NULL DEFAULT '0'
);
CREATE TABLE IF NOT EXISTS PubIncomePay (
  ipid TEXT UNIQUE,
  ipname TEXT,
  leafflag TEXT NOT NULL DEFAULT '0'
);
-- Bureaux (处室): the division dialog offers those in use (useflag '0')
-- with a view of the main budget (mainBurview '1').
CREATE TABLE IF NOT EXISTS PubBureaux (
  burid TEXT UNIQUE,
  burname TEXT,
  leafflag TEXT NOT NULL DEFAULT '0',
  useflag TEXT NOT NULL DEFAULT '0',
  mainBurview TEXT NOT NULL DEFAULT '1'
);
-- Budget subjects (科目), projects (项目) and secrecy levels (密级): the
-- names the views show beside bid, iid and issecret.
CREATE TABLE IF NOT EXISTS PubSubject (
  bid TEXT UNIQUE,
  bname TEXT,
  leafflag TEXT NOT NULL DEFAULT '0'
);
CREATE TABLE IF NOT EXISTS PubItem (
  iid TEXT UNIQUE,
  iname TEXT,
  eid TEXT
);
CREATE TABLE IF NOT EXISTS PubSecret (
  issecret TEXT UNIQUE,
  secret TEXT
);

-- Quotas (指标). A quota is one row per key: year, figure type, unit,
-- subject, project, budget source, expenditure class, fund nature and
-- secret flag; the empty text stands for "none" (a quota without project
-- has iid ''). splitmoney and splitType are the host's own record and are
-- not what the views show. dividunits is the sum of the quota's divisions in
-- whole 1/10000 万元, kept by the triggers below: the quota view reads it
-- instead of adding the divisions up for every quota it shows.
CREATE TABLE IF NOT EXISTS busibudget (
  datayear INTEGER NOT NULL,
  BudgId TEXT NOT NULL,
  btype TEXT NOT NULL DEFAULT '1',
  eid TEXT NOT NULL DEFAULT '',
  bid TEXT NOT NULL DEFAULT '',
  iid TEXT NOT NULL DEFAULT '',
  bkid TEXT NOT NULL DEFAULT '',
  ipid TEXT NOT NULL DEFAULT '',
  mid TEXT NOT NULL DEFAULT '',
  issecret TEXT NOT NULL DEFAULT '1',
  burid TEXT,
  budgmoney NUMERIC NOT NULL DEFAULT 0 CHECK (typeof(budgmoney) IN ('integer', 'real')),
  splitmoney NUMERIC NOT NULL DEFAULT 0 CHECK (typeof(splitmoney) IN ('integer', 'real')),
  duemoney NUMERIC NOT NULL DEFAULT 0 CHECK (typeof(duemoney) IN ('integer', 'real')),
  splitType TEXT NOT NULL DEFAULT '',
  dividunits INTEGER NOT NULL DEFAULT 0,
  UNIQUE (datayear, BudgId),
  UNIQUE (datayear, btype, eid, bid, iid, bkid, ipid, mid, issecret)
);

-- The quota view's rows of a year and figure type in the order the quota
-- grid lists them (subject, fund, budget source, expenditure class), with
-- every column the view reads: the whole year's list is read off this index
-- without a visit to the table per quota and without sorting the year.
CREATE INDEX IF NOT EXISTS ixBusiBudgetQuotaList
  ON busibudget (datayear, btype, bid, mid, bkid, ipid, eid, iid, issecret, burid,
                 budgmoney, duemoney, dividunits, BudgId);

-- Divisions: a quota's share for one payment method (Pid "10", "20", "31").
-- BudgId holds a whole number as text, unique within a year; the next one
-- is the year's largest plus one.
CREATE TABLE IF NOT EXISTS busibudgetDivid (
  DataYear INTEGER NOT NULL,
  BudgId TEXT,
  Eid TEXT DEFAULT '',
  Mid TEXT DEFAULT '',
  BKid TEXT DEFAULT '',
  IPid TEXT DEFAULT '',
  Pid TEXT DEFAULT '',
  Bid TEXT DEFAULT '',
  Iid TEXT DEFAULT '',
  budgMoney NUMERIC NOT NULL DEFAULT 0 CHECK (typeof(budgMoney) IN ('integer', 'real')),
  InputDate TEXT,
  UserId TEXT,
  Memoo TEXT,
  Status TEXT DEFAULT '1',
  BSource TEXT,
  BurId TEXT,
  DeptClass TEXT,
  BType TEXT DEFAULT '0',
  IsSecret TEXT DEFAULT '1',
  UNIQUE (DataYear, BudgId)
);
CREATE INDEX IF NOT EXISTS ixBusiBudgetDividQuota
  ON busibudgetDivid (DataYear, BType, Eid, Bid, Iid, BKid, IPid, Mid, IsSecret, Pid);
-- The next division number: the plug-in's statement takes the largest of
-- this very expression within one year (its SQL dialect's next-number form,
-- written out the same way), so the engine reads it off the end of this
-- index instead of scanning the year.
CREATE INDEX IF NOT EXISTS ixBusiBudgetDividNextId
  ON busibudgetDivid (DataYear,
    CAST((IIF(( Trim((COALESCE(BudgId,'0'))) )='',0,( Trim((COALESCE(BudgId,'0'))) ))) AS NUMERIC));

-- dividunits follows every write of the divisions: each division counts for
-- the quota with its key, whatever its payment method (an amount that is
-- null counts as nothing); a quota stored after its divisions, or given
-- another key, adds its divisions up once.
CREATE TRIGGER IF NOT EXISTS trBusiBudgetDividInsert AFTER INSERT ON busibudgetDivid BEGIN
  UPDATE busibudget SET dividunits = dividunits + coalesce(CAST(round(new.budgMoney * 10000) AS INTEGER), 0)
   WHERE datayear = new.DataYear AND btype = new.BType AND eid = new.Eid AND bid = new.Bid
     AND iid = new.Iid AND bkid = new.BKid AND ipid = new.IPid AND mid = new.Mid
     AND issecret = new.IsSecret;
END;
CREATE TRIGGER IF NOT EXISTS trBusiBudgetDividDelete AFTER DELETE ON busibudgetDivid BEGIN
  UPDATE busibudget SET dividunits = dividunits - coalesce(CAST(round(old.budgMoney * 10000) AS INTEGER), 0)
   WHERE datayear = old.DataYear AND btype = old.BType AND eid = old.Eid AND bid = old.Bid
     AND iid = old.Iid AND bkid = old.BKid AND ipid = old.IPid AND mid = old.Mid
     AND issecret = old.IsSecret;
END;
CREATE TRIGGER IF NOT EXISTS trBusiBudgetDividUpdate
  AFTER UPDATE OF DataYear, BType, Eid, Bid, Iid, BKid, IPid, Mid, IsSecret, budgMoney
  ON busibudgetDivid BEGIN
  UPDATE busibudget SET dividunits = dividunits - coalesce(CAST(round(old.budgMoney * 10000) AS INTEGER), 0)
   WHERE datayear = old.DataYear AND btype = old.BType AND eid = old.Eid AND bid = old.Bid
     AND iid = old.Iid AND bkid = old.BKid AND ipid = old.IPid AND mid = old.Mid
     AND issecret = old.IsSecret;
  UPDATE busibudget SET dividunits = dividunits + coalesce(CAST(round(new.budgMoney * 10000) AS INTEGER), 0)
   WHERE datayear = new.DataYear AND btype = new.BType AND eid = new.Eid AND bid = new.Bid
     AND iid = new.Iid AND bkid = new.BKid AND ipid = new.IPid AND mid = new.Mid
     AND issecret = new.IsSecret;
END;
CREATE TRIGGER IF NOT EXISTS trBusiBudgetInsert AFTER INSERT ON busibudget BEGIN
  UPDATE busibudget SET dividunits =
    (SELECT coalesce(sum(CAST(round(v.budgMoney * 10000) AS INTEGER)), 0) FROM busibudgetDivid v
      WHERE v.DataYear = new.datayear AND v.BType = new.btype AND v.Eid = new.eid
        AND v.Bid = new.bid AND v.Iid = new.iid AND v.BKid = new.bkid AND v.IPid = new.ipid
        AND v.Mid = new.mid AND v.IsSecret = new.issecret)
   WHERE rowid = new.rowid;
END;
CREATE TRIGGER IF NOT EXISTS trBusiBudgetKey
  AFTER UPDATE OF datayear, btype, eid, bid, iid, bkid, ipid, mid, issecret ON busibudget BEGIN
  UPDATE busibudget SET dividunits =
    (SELECT coalesce(sum(CAST(round(v.budgMoney * 10000) AS INTEGER)), 0) FROM busibudgetDivid v
      WHERE v.DataYear = new.datayear AND v.BType = new.btype AND v.Eid = new.eid
        AND v.Bid = new.bid AND v.Iid = new.iid AND v.BKid = new.bkid AND v.IPid = new.ipid
        AND v.Mid = new.mid AND v.IsSecret = new.issecret)
   WHERE rowid = new.rowid;
END;

-- One row per quota with its names and amounts. splitmoney is the sum of the
-- divisions with the quota's key (dividunits), so it and sparemoney change
-- with every division written.
CREATE VIEW IF NOT EXISTS vwBalaPidBudgetName AS
SELECT q.datayear, q.btype, q.BudgId AS budgid, q.eid, d.ecode, d.ename,
       q.bid, s.bname, q.iid, i.iname, q.mid, m.mname, q.bkid, k.bkname,
       q.ipid, p.ipname, q.issecret, c.secret, q.burid, b.burname,
       CAST(round(q.budgmoney * 10000) AS INTEGER) / 10000.0 AS budgmoney,
       q.dividunits / 10000.0 AS splitmoney,
       (CAST(round(q.budgmoney * 10000) AS INTEGER) - q.dividunits) / 10000.0 AS sparemoney,
       CAST(round(q.duemoney * 10000) AS INTEGER) / 10000.0 AS duemoney
FROM busibudget q
LEFT JOIN pubdept d ON d.eid = q.eid
LEFT JOIN PubSubject s ON s.bid = q.bid
LEFT JOIN PubItem i ON i.iid = q.iid
LEFT JOIN pubmoneykind m ON m.mid = q.mid
LEFT JOIN pubbudgetkind k ON k.bkid = q.bkid
LEFT JOIN PubIncomePay p ON p.ipid = q.ipid
LEFT JOIN PubSecret c ON c.issecret = q.issecret
LEFT JOIN PubBureaux b ON b.burid = q.burid;

-- One row per division with the names of its codes. inibudgid is the id of
-- the quota the division belongs to.
CREATE VIEW IF NOT EXISTS vwBudgetDivid AS
SELECT v.DataYear AS datayear, v.BType AS btype, v.BudgId AS budgid,
       v.Eid AS eid, d.ecode, d.ename, v.Bid AS bid, s.bname, v.Iid AS iid, i.iname,
       v.Mid AS mid, m.mname, v.BKid AS bkid, k.bkname, v.Pid AS pid,
       CASE v.Pid WHEN '10' THEN '直接支付' WHEN '20' THEN '授权支付'
                  WHEN '31' THEN '实拨支付' ELSE '' END AS pname,
       v.IPid AS ipid, p.ipname,
       CAST(round(v.budgMoney * 10000) AS INTEGER) / 10000.0 AS budgmoney,
       v.InputDate AS inputdate, v.UserId AS userid, v.IsSecret AS issecret, c.secret,
       v.BurId AS burid, b.burname, v.Status AS status, v.Memoo AS memoo,
       (SELECT g.BudgId FROM busibudget g
         WHERE g.datayear = v.DataYear AND g.btype = v.BType AND g.eid = v.Eid
           AND g.bid = v.Bid AND g.iid = v.Iid AND g.bkid = v.BKid
           AND g.ipid = v.IPid AND g.mid = v.Mid AND g.issecret = v.IsSecret) AS inibudgid
FROM busibudgetDivid v
LEFT JOIN pubdept d ON d.eid = v.Eid
LEFT JOIN PubSubject s ON s.bid = v.Bid
LEFT JOIN PubItem i ON i.iid = v.Iid
LEFT JOIN pubmoneykind m ON m.mid = v.Mid
LEFT JOIN pubbudgetkind k ON k.bkid = v.BKid
LEFT JOIN PubIncomePay p ON p.ipid = v.IPid
LEFT JOIN PubSecret c ON c.issecret = v.IsSecret
LEFT JOIN PubBureaux b ON b.burid = v.BurId;
