-- Invoice items: the costs, commissions and order values an item carries from its order line
-- (read by the commission and cost reports and the accumulated sales), the tax group's ST
-- columns, CSOSN and legal message, and every older column name of the item kept equal to its
-- current twin by the item's trigger, so that a reader of either set (the NF-e among them)
-- finds the rates the invoicing wrote. Rows written before take the older value where the
-- current one was left empty.

alter table nfi
    add column if not exists nfipvcme              numeric(15,6) not null default 0,
    add column if not exists nfipvcmf              numeric(15,6) not null default 0,
    add column if not exists nfipvccb              numeric(15,6) not null default 0,
    add column if not exists nfipvcfi              numeric(15,6) not null default 0,
    add column if not exists nficecod              integer,
    add column if not exists nfipcrcecrcod         integer,
    add column if not exists nfipcrceperccom       numeric(15,4) not null default 0,
    add column if not exists nfipcrcepercdesc      numeric(15,4) not null default 0,
    add column if not exists nfipcrcepercded       numeric(15,4) not null default 0,
    add column if not exists nfipcrcepercinter     numeric(15,4) not null default 0,
    add column if not exists nfipcrcepercmin       numeric(15,4) not null default 0,
    add column if not exists nfipcrcecarencia      integer,
    add column if not exists nfipaltcrcecrcod      integer,
    add column if not exists nfipaltcrceperccom    numeric(15,4) not null default 0,
    add column if not exists nfipaltcrcepercdesc   numeric(15,4) not null default 0,
    add column if not exists nfipaltcrcepercded    numeric(15,4) not null default 0,
    add column if not exists nfipaltcrcepercinter  numeric(15,4) not null default 0,
    add column if not exists nfipaltcrcepercmin    numeric(15,4) not null default 0,
    add column if not exists nfipaltcrcecarencia   integer,
    add column if not exists nfipcrtcperccom       numeric(15,4) not null default 0,
    add column if not exists nfipcrtcpercdesc      numeric(15,4) not null default 0,
    add column if not exists nfipcrtcpercded       numeric(15,4) not null default 0,
    add column if not exists nfi_lpclp_perc_com    numeric(15,4) not null default 0,
    add column if not exists nfi_qtde_bon          numeric(15,4) not null default 0,
    add column if not exists nfi_val_vendido       numeric(15,2) not null default 0,
    add column if not exists nfi_vvinculado        numeric(15,2) not null default 0,
    add column if not exists nfi_cesta_id          integer,
    add column if not exists nfigtmens             varchar(250),
    add column if not exists nfimodbcicmsret       integer,
    -- PIS/COFINS bases and the effective ICMS a return carries from its sale item
    add column if not exists nfibcpis              numeric(15,2) not null default 0,
    add column if not exists nfibccofins           numeric(15,2) not null default 0,
    add column if not exists nfibcicmsefet         numeric(15,2) not null default 0,
    add column if not exists nfivlicmsefet         numeric(15,2) not null default 0,
    -- older twins that had no column of their own
    add column if not exists nfivdespnrat          numeric(15,2) not null default 0,
    add column if not exists nfigtcsosncod         varchar(4),
    add column if not exists nfigtpautaret         numeric(15,4) not null default 0,
    add column if not exists nfigtpercrbcicmsret   numeric(15,4) not null default 0,
    add column if not exists nfigtaliqicmsret      numeric(15,4) not null default 0,
    add column if not exists nfigtaliqiva          numeric(15,4) not null default 0,
    add column if not exists nfivvsug              numeric(15,6) not null default 0,
    add column if not exists nfivlvensug           numeric(15,6) not null default 0;

-- rows written before: the current value, when left empty, takes the older one, and the older
-- then equals the current (the item's trigger keeps them so from here on: its body is in
-- db/functions, installed after the migrations)
update nfi set
    nfivldesprat = case when coalesce(nfivldesprat, 0) = 0 then coalesce(nfivdesprat, 0) else nfivldesprat end,
    nfivdesprat = case when coalesce(nfivldesprat, 0) = 0 then coalesce(nfivdesprat, 0) else nfivldesprat end,
    nfivlisento = case when coalesce(nfivlisento, 0) = 0 then coalesce(nfivisento, 0) else nfivlisento end,
    nfivisento = case when coalesce(nfivlisento, 0) = 0 then coalesce(nfivisento, 0) else nfivlisento end,
    nfivloutros = case when coalesce(nfivloutros, 0) = 0 then coalesce(nfivoutros, 0) else nfivloutros end,
    nfivoutros = case when coalesce(nfivloutros, 0) = 0 then coalesce(nfivoutros, 0) else nfivloutros end,
    nfivlpautaicms = case when coalesce(nfivlpautaicms, 0) = 0 then coalesce(nfigtpauta, 0) else nfivlpautaicms end,
    nfigtpauta = case when coalesce(nfivlpautaicms, 0) = 0 then coalesce(nfigtpauta, 0) else nfivlpautaicms end,
    nfipercredbcicms = case when coalesce(nfipercredbcicms, 0) = 0 then coalesce(nfigtpercrbcicms, 0) else nfipercredbcicms end,
    nfigtpercrbcicms = case when coalesce(nfipercredbcicms, 0) = 0 then coalesce(nfigtpercrbcicms, 0) else nfipercredbcicms end,
    nfialiqcredsn = case when coalesce(nfialiqcredsn, 0) = 0 then coalesce(nfipcredsn, 0) else nfialiqcredsn end,
    nfipcredsn = case when coalesce(nfialiqcredsn, 0) = 0 then coalesce(nfipcredsn, 0) else nfialiqcredsn end,
    nfivlcredicmssn = case when coalesce(nfivlcredicmssn, 0) = 0 then round(coalesce(nfivcredicmssn, 0), 2) else nfivlcredicmssn end,
    nfivcredicmssn = case when coalesce(nfivlcredicmssn, 0) = 0 then round(coalesce(nfivcredicmssn, 0), 2) else nfivlcredicmssn end,
    nficstipicod = coalesce(nullif(nficstipicod, ''), left(nfiipi_cst, 2)),
    nfiipi_cst = coalesce(nullif(nficstipicod, ''), left(nfiipi_cst, 2)),
    nfialiqipi = case when coalesce(nfialiqipi, 0) = 0 then coalesce(nfipercipi, 0) else nfialiqipi end,
    nfipercipi = case when coalesce(nfialiqipi, 0) = 0 then coalesce(nfipercipi, 0) else nfialiqipi end,
    nficustoreal = case when coalesce(nficustoreal, 0) = 0 then coalesce(nficre, 0) else nficustoreal end,
    nficre = case when coalesce(nficustoreal, 0) = 0 then coalesce(nficre, 0) else nficustoreal end,
    nfigtcsosncod = nficsosncod,
    nfigtpautaret = nfivlpautaicmsst,
    nfigtpercrbcicmsret = nfipercredbcicmsst,
    nfigtaliqicmsret = nfialiqicmsst,
    nfigtaliqiva = nfialiqiva,
    nfivdespnrat = nfivldespnrat,
    nfivvsug = nfivlvensug
 where coalesce(nfivdesprat, 0) <> coalesce(nfivldesprat, 0) or coalesce(nfivisento, 0) <> coalesce(nfivlisento, 0)
    or coalesce(nfivoutros, 0) <> coalesce(nfivloutros, 0) or coalesce(nfigtpauta, 0) <> coalesce(nfivlpautaicms, 0)
    or coalesce(nfigtpercrbcicms, 0) <> coalesce(nfipercredbcicms, 0) or coalesce(nfipcredsn, 0) <> coalesce(nfialiqcredsn, 0)
    or coalesce(nfivcredicmssn, 0) <> coalesce(nfivlcredicmssn, 0) or coalesce(nfiipi_cst, '') <> coalesce(nficstipicod, '')
    or coalesce(nfipercipi, 0) <> coalesce(nfialiqipi, 0) or coalesce(nficre, 0) <> coalesce(nficustoreal, 0)
    or coalesce(nficsosncod, '') <> coalesce(nfigtcsosncod, '') or coalesce(nfivlpautaicmsst, 0) <> coalesce(nfigtpautaret, 0)
    or coalesce(nfipercredbcicmsst, 0) <> coalesce(nfigtpercrbcicmsret, 0) or coalesce(nfialiqicmsst, 0) <> coalesce(nfigtaliqicmsret, 0)
    or coalesce(nfialiqiva, 0) <> coalesce(nfigtaliqiva, 0) or coalesce(nfivldespnrat, 0) <> coalesce(nfivdespnrat, 0)
    or coalesce(nfivlvensug, 0) <> coalesce(nfivvsug, 0);
