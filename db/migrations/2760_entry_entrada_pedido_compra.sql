-- The entry of a supplier invoice against one purchase order works on the invoice tables
-- through their older names (number, series, supplier and company as the key). What it needs
-- that was not there yet: the order's value breakdowns and the item columns of the earlier
-- layout, the NF-e protocol and import report of the header, a few item columns, the
-- instalments of such an entry (nfpg), the lots under their older names, and the product's
-- previous real cost.

-- The order: totals by kind and the accounting total that scales its terms.
alter table pc
    add column if not exists pcvt_bruto             numeric(15,4) not null default 0,
    add column if not exists pcvt_custo_frete       numeric(15,4) not null default 0,
    add column if not exists pcvt_custo_vipi        numeric(15,4) not null default 0,
    add column if not exists pcvt_custo_outras_desp numeric(15,4) not null default 0,
    add column if not exists pcvt_subtrib           numeric(15,4) not null default 0,
    add column if not exists pcvt_vbcicms           numeric(15,4) not null default 0,
    add column if not exists pcvt_vicms             numeric(15,4) not null default 0,
    add column if not exists pcvt_vbcicmsret        numeric(15,4) not null default 0,
    add column if not exists pcvt_prcontabil        numeric(15,4) not null default 0,
    add column if not exists pcvt_visento           numeric(15,4) not null default 0,
    add column if not exists pcvt_voutros           numeric(15,4) not null default 0,
    add column if not exists pcvt_vseguro           numeric(15,4) not null default 0,
    add column if not exists pcvt_vdesc             numeric(15,4) not null default 0;

-- The order's items: tax codes, rates and the value of each component for the whole line.
alter table pci
    add column if not exists pcigtcst                       varchar(4),
    add column if not exists pcigtcfopcod                   integer,
    add column if not exists pcialiqicms                    numeric(15,4) not null default 0,
    add column if not exists pcigtpauta                     numeric(15,4) not null default 0,
    add column if not exists pcigtpautaret                  numeric(15,4) not null default 0,
    add column if not exists pcivendor                      numeric(15,4) not null default 0,
    add column if not exists pcivicms                       numeric(15,4) not null default 0,
    add column if not exists pcipis                         numeric(15,4) not null default 0,
    add column if not exists pcipis_aliqvalor               numeric(15,4) not null default 0,
    add column if not exists pcipis_percred                 numeric(15,4) not null default 0,
    add column if not exists pcicofins                      numeric(15,4) not null default 0,
    add column if not exists pcicofins_aliqvalor            numeric(15,4) not null default 0,
    add column if not exists pcicofins_percred              numeric(15,4) not null default 0,
    add column if not exists pcipis_cst                     varchar(3),
    add column if not exists pcicofins_cst                  varchar(3),
    add column if not exists pciipi_cst                     varchar(3),
    add column if not exists pcigtcsosncod                  integer,
    add column if not exists pci_custo_perc_frete           numeric(15,4) not null default 0,
    add column if not exists pci_custo_frete                numeric(15,4) not null default 0,
    add column if not exists pci_custo_aliqipi              numeric(15,4) not null default 0,
    add column if not exists pci_custo_vipi                 numeric(15,4) not null default 0,
    add column if not exists pci_custo_perc_outras_desp     numeric(15,4) not null default 0,
    add column if not exists pci_custo_outras_desp          numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_perc_frete       numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_frete            numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_perc_desp_fin    numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_desp_fin         numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_perc_outras_desp numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_outras_desp      numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_perc_icms_antecip numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_icms_antecip     numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_perc_bon_valor   numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_bon_valor        numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_perc_bon_prod    numeric(15,4) not null default 0,
    add column if not exists pci_custoadic_bon_prod         numeric(15,4) not null default 0,
    add column if not exists pci_credicms_perc              numeric(15,4) not null default 0,
    add column if not exists pci_credicms                   numeric(15,4) not null default 0,
    add column if not exists pci_subtrib_perc_iva           numeric(15,4) not null default 0,
    add column if not exists pci_subtrib_perc_icms_ext      numeric(15,4) not null default 0,
    add column if not exists pci_subtrib_perc_icms_int      numeric(15,4) not null default 0,
    add column if not exists pci_subtrib_perc_subtrib       numeric(15,4) not null default 0,
    add column if not exists pci_subtrib_subtrib            numeric(15,4) not null default 0,
    add column if not exists pci_perc_vbcicms               numeric(15,4) not null default 0,
    add column if not exists pci_valor_vbcicms              numeric(15,4) not null default 0,
    add column if not exists pci_perc_visento               numeric(15,4) not null default 0,
    add column if not exists pci_valor_visento              numeric(15,4) not null default 0,
    add column if not exists pci_perc_voutros               numeric(15,4) not null default 0,
    add column if not exists pci_valor_voutros              numeric(15,4) not null default 0,
    add column if not exists pci_perc_gtpercrbcicms         numeric(15,4) not null default 0,
    add column if not exists pci_valor_gtpercrbcicms        numeric(15,4) not null default 0,
    add column if not exists pci_perc_gtpercrbcicmsret      numeric(15,4) not null default 0,
    add column if not exists pci_valor_gtpercrbcicmsret     numeric(15,4) not null default 0,
    add column if not exists pci_perc_vbcicmsret            numeric(15,4) not null default 0,
    add column if not exists pci_valor_vbcicmsret           numeric(15,4) not null default 0,
    add column if not exists pci_perc_vdesc                 numeric(15,4) not null default 0,
    add column if not exists pci_valor_vdesc                numeric(15,4) not null default 0,
    add column if not exists pci_perc_seguro                numeric(15,4) not null default 0,
    add column if not exists pci_valor_seguro               numeric(15,4) not null default 0;

-- The header: the NF-e key and authorisation as the supplier's file carries them, the XML
-- confrontation report, the customer-return classifications.
alter table nf
    add column if not exists nfnfechave                       varchar(44),
    add column if not exists nfs_ws_retorno_infprot_nprot     varchar(60),
    add column if not exists nfs_ws_retorno_infprot_dhrecbto  varchar(60),
    add column if not exists nfs_ws_retorno_infprot_msg       varchar(254),
    add column if not exists nfs_ws_retorno_infprot_tpamb     varchar(2),
    add column if not exists nfs_ws_retorno_infprot_veraplic  varchar(60),
    add column if not exists nfs_ws_retorno_infprot_digval    varchar(60),
    add column if not exists nfs_ws_retorno_infprot_cstat     varchar(10),
    add column if not exists nf_html_importacao               text,
    add column if not exists nf_av_codigo                     integer,
    add column if not exists nf_cg_codigo                     integer;

-- Items: the vendor and bonus shares (no current twin) and the PIS/COFINS rates and codes
-- under their older names (twins kept by f_nfi_gemeas).
alter table nfi
    add column if not exists nfivendor            numeric(15,4) not null default 0,
    add column if not exists nfipercbonpr         numeric(15,4) not null default 0,
    add column if not exists nfipercbonfi         numeric(15,4) not null default 0,
    add column if not exists nfipis               numeric(15,4),
    add column if not exists nficofins            numeric(15,4),
    add column if not exists nfipis_cst           varchar(3),
    add column if not exists nfipis_aliqvalor     numeric(15,4),
    add column if not exists nficofins_aliqvalor  numeric(15,4);
update nfi set nfipis = nfialiqpis, nficofins = nfialiqcofins, nfipis_cst = nficstpiscofinscod,
               nfipis_aliqvalor = nfivlpautapis, nficofins_aliqvalor = nfivlpautacofins
 where nfipis is null;

-- The product's real cost before the last entry that changed it.
alter table est add column if not exists estcustoant numeric(15,4) not null default 0;

-- Instalments of an entry against a purchase order.
create table if not exists nfpg (
    nfpgnfempparcod  integer not null,
    nfpgnfparcod     integer not null,
    nfpgnfnum        integer not null,
    nfpgnfserie      varchar(5) not null,
    nfpgcod          integer not null,
    nfpgv            numeric(15,2) not null default 0,
    nfpgdvenc        date,
    nfpgtccod        integer,
    primary key (nfpgnfempparcod, nfpgnfparcod, nfpgnfnum, nfpgnfserie, nfpgcod)
);

-- Lots under their older names: ltid, ltnumero, ltprocod and ltvalidade are the code,
-- number, product and validity (lotecod, lotepartida, loteprocod, lotedtvenc) kept equal by
-- lote_gemeas; ltempparcod is the company that registered the lot, ltqtdeentrada what
-- entries brought, ltestoque the lot's stock in that company (estloteqtde, kept equal by
-- f_estlotemv_lancar).
alter table lote
    add column if not exists ltid             integer,
    add column if not exists ltnumero         varchar(40),
    add column if not exists ltprocod         integer,
    add column if not exists ltvalidade       date,
    add column if not exists ltempparcod      integer,
    add column if not exists ltestoque        numeric(15,4) not null default 0,
    add column if not exists ltqtdeentrada    numeric(15,4) not null default 0,
    add column if not exists ltclassificacao  varchar(105);

create or replace function f_lote_gemeas() returns trigger language plpgsql as $$
begin
    new := jsonb_populate_record(new, f_gemeas_aplicar(to_jsonb(new), case when tg_op = 'UPDATE' then to_jsonb(old) end,
        array['lotecod', 'ltid', 'lotepartida', 'ltnumero', 'loteprocod', 'ltprocod', 'lotedtvenc', 'ltvalidade']));
    -- a lot registered under the older names: its description and fabrication date
    new.lotedes := coalesce(nullif(new.lotedes, ''), left('LOTE ' || coalesce(new.lotepartida, ''), 200));
    new.lotedtfab := coalesce(new.lotedtfab, current_date);
    return new;
end $$;
drop trigger if exists lote_gemeas on lote;
create trigger lote_gemeas before insert or update on lote for each row execute function f_lote_gemeas();
update lote set lotecod = lotecod;
create index if not exists lote_numero_produto_ix on lote (ltnumero, ltprocod, ltempparcod);
create index if not exists nfilote_nota_antiga_ix on nfilote (nfiltnfnum, nfiltnfserie, nfiltnfparcod, nfiltnfempparcod);
