-- The fiscal printer's month copied into the system: the block-C records of its SPED file
-- (C400 to C490) and the records of its Sintegra file (60M, 60A, 60D, 60I, 60R, 75). SPED rows
-- are found again by period and serial number, Sintegra rows by the import number of the file.

create table if not exists sped_c400 (
    sped_c400_cod_mod varchar(254),
    sped_c400_ecf_mod varchar(254),
    sped_c400_ecf_fab varchar(254),
    sped_c400_ecf_cx varchar(254),
    sped_c400_dti date,
    sped_c400_dtf date,
    sped_c400_cfop integer
);
create index if not exists sped_c400_periodo on sped_c400 (sped_c400_dti, sped_c400_dtf, sped_c400_ecf_fab);
create table if not exists sped_c405 (
    sped_c405_dti date,
    sped_c405_dtf date,
    sped_c405_c400_ecf_fab varchar(254),
    sped_c405_cfop integer,
    sped_c405_dt_doc date,
    sped_c405_cro integer,
    sped_c405_crz integer,
    sped_c405_num_coo_fin integer,
    sped_c405_gt_fin numeric(18,2),
    sped_c405_vl_brt numeric(18,2)
);
create index if not exists sped_c405_periodo on sped_c405 (sped_c405_dti, sped_c405_dtf, sped_c405_c400_ecf_fab);
create table if not exists sped_c410 (
    sped_c410_dti date,
    sped_c410_dtf date,
    sped_c410_c400_ecf_fab varchar(254),
    sped_c410_cfop integer,
    sped_c410_c405_dt_doc date,
    sped_c410_vl_pis numeric(18,2),
    sped_c410_vl_cofins numeric(18,2)
);
create index if not exists sped_c410_periodo on sped_c410 (sped_c410_dti, sped_c410_dtf, sped_c410_c400_ecf_fab);
create table if not exists sped_c420 (
    sped_c420_dti date,
    sped_c420_dtf date,
    sped_c420_c400_ecf_fab varchar(254),
    sped_c420_cfop integer,
    sped_c420_c405_dt_doc date,
    sped_c420_cod_tot_par varchar(254),
    sped_c420_vlr_acum_tot numeric(18,2),
    sped_c420_nr_tot integer,
    sped_c420_descr_nr_tot varchar(254)
);
create index if not exists sped_c420_periodo on sped_c420 (sped_c420_dti, sped_c420_dtf, sped_c420_c400_ecf_fab);
create table if not exists sped_c425 (
    sped_c425_dti date,
    sped_c425_dtf date,
    sped_c425_c400_ecf_fab varchar(254),
    sped_c425_cfop integer,
    sped_c425_c405_dt_doc date,
    sped_c425_cod_item varchar(254),
    sped_c425_qtd numeric(18,3),
    sped_c425_unid varchar(254),
    sped_c425_vl_item numeric(18,2),
    sped_c425_vl_pis numeric(18,2),
    sped_c425_vl_cofins numeric(18,2)
);
create index if not exists sped_c425_periodo on sped_c425 (sped_c425_dti, sped_c425_dtf, sped_c425_c400_ecf_fab);
create table if not exists sped_c460 (
    sped_c460_dti date,
    sped_c460_dtf date,
    sped_c460_c400_ecf_fab varchar(254),
    sped_c460_cfop integer,
    sped_c460_c405_dt_doc date,
    sped_c460_cod_mod varchar(254),
    sped_c460_cod_sit varchar(254),
    sped_c460_num_doc integer,
    sped_c460_dt_doc date,
    sped_c460_vl_doc numeric(18,2),
    sped_c460_vl_pis numeric(18,2),
    sped_c460_vl_cofins numeric(18,2),
    sped_c460_cpf_cnpj varchar(254),
    sped_c460_nom_adq varchar(254)
);
create index if not exists sped_c460_periodo on sped_c460 (sped_c460_dti, sped_c460_dtf, sped_c460_c400_ecf_fab);
create table if not exists sped_c470 (
    sped_c470_dti date,
    sped_c470_dtf date,
    sped_c470_c400_ecf_fab varchar(254),
    sped_c470_cfop integer,
    sped_c470_c405_dt_doc date,
    sped_c470_cod_item varchar(254),
    sped_c470_qtd numeric(18,3),
    sped_c470_qtd_canc numeric(18,3),
    sped_c470_unid varchar(254),
    sped_c470_vl_item numeric(18,2),
    sped_c470_cst_icms varchar(254),
    sped_c470_cfop_reg integer,
    sped_c470_aliq_icms numeric(18,2),
    sped_c470_vl_pis numeric(18,2),
    sped_c470_vl_cofins numeric(18,2),
    sped_c470_c460_num_doc integer
);
create index if not exists sped_c470_periodo on sped_c470 (sped_c470_dti, sped_c470_dtf, sped_c470_c400_ecf_fab);
create table if not exists sped_c490 (
    sped_c490_dti date,
    sped_c490_dtf date,
    sped_c490_c400_ecf_fab varchar(254),
    sped_c490_cfop integer,
    sped_c490_c405_dt_doc date,
    sped_c490_cst_icms varchar(254),
    sped_c490_cfop_reg integer,
    sped_c490_aliq_icms numeric(18,2),
    sped_c490_vl_opr numeric(18,2),
    sped_c490_vl_bc_icms numeric(18,2),
    sped_c490_vl_icms numeric(18,2),
    sped_c490_cod_obs varchar(254)
);
create index if not exists sped_c490_periodo on sped_c490 (sped_c490_dti, sped_c490_dtf, sped_c490_c400_ecf_fab);

create sequence if not exists seq_sint_ecf_arqid;
create sequence if not exists seq_sint60m;
create table if not exists sint60m (
    sint60m_id integer primary key,
    sint60m_arqid integer not null,
    sint60m_tip integer,
    sint60m_subtip varchar(1),
    sint60m_dtemi date,
    sint60m_numserie varchar(20),
    sint60m_numordem integer,
    sint60m_modelodocfiscal varchar(2),
    sint60m_contadoridia integer,
    sint60m_contadorfdia integer,
    sint60m_contadorz integer,
    sint60m_contadorreinicio integer,
    sint60m_valorvendabruta numeric(18,2),
    sint60m_totalgeral numeric(18,2)
);
create index if not exists sint60m_arquivo on sint60m (sint60m_arqid);
create sequence if not exists seq_sint60a;
create table if not exists sint60a (
    sint60a_id integer primary key,
    sint60a_arqid integer not null,
    sint60a_tip integer,
    sint60a_subtip varchar(1),
    sint60a_dtemi date,
    sint60a_numserie varchar(20),
    sint60a_staliq numeric(7,2),
    sint60a_totalparcial numeric(18,2),
    sint60a_excluido char(1),
    sint60a_isento char(1)
);
create index if not exists sint60a_arquivo on sint60a (sint60a_arqid);
create sequence if not exists seq_sint60d;
create table if not exists sint60d (
    sint60d_id integer primary key,
    sint60d_arqid integer not null,
    sint60d_tip integer,
    sint60d_subtip varchar(1),
    sint60d_dtemi date,
    sint60d_numserie varchar(20),
    sint60d_codpro varchar(14),
    sint60d_qtde numeric(18,3),
    sint60d_valor numeric(18,2),
    sint60d_bcicms numeric(18,2),
    sint60d_staliq numeric(7,2),
    sint60d_vicms numeric(18,2)
);
create index if not exists sint60d_arquivo on sint60d (sint60d_arqid);
create sequence if not exists seq_sint60i;
create table if not exists sint60i (
    sint60i_id integer primary key,
    sint60i_arqid integer not null,
    sint60i_tip integer,
    sint60i_subtip varchar(1),
    sint60i_dtemi date,
    sint60i_numserie varchar(20),
    sint60i_modelodocfiscal varchar(2),
    sint60i_numordem integer,
    sint60i_numitem integer,
    sint60i_codpro varchar(14),
    sint60i_qtde numeric(18,3),
    sint60i_valor numeric(18,2),
    sint60i_bcicms numeric(18,2),
    sint60i_staliq numeric(7,2),
    sint60i_vicms numeric(18,2),
    sint60i_excluido char(1)
);
create index if not exists sint60i_arquivo on sint60i (sint60i_arqid);
create sequence if not exists seq_sint60r;
create table if not exists sint60r (
    sint60r_id integer primary key,
    sint60r_arqid integer not null,
    sint60r_tip integer,
    sint60r_subtip varchar(1),
    sint60r_mes integer,
    sint60r_ano integer,
    sint60r_codpro varchar(14),
    sint60r_qtde numeric(18,3),
    sint60r_valor numeric(18,2),
    sint60r_bcicms numeric(18,2),
    sint60r_staliq numeric(7,2)
);
create index if not exists sint60r_arquivo on sint60r (sint60r_arqid);
create sequence if not exists seq_sint75;
create table if not exists sint75 (
    sint75_id integer primary key,
    sint75_arqid integer not null,
    sint75_tip integer,
    sint75_dti date,
    sint75_dtf date,
    sint75_codpro varchar(14),
    sint75_codncm varchar(8),
    sint75_desc varchar(53),
    sint75_un varchar(6),
    sint75_aliqipi numeric(7,2),
    sint75_aliqicms numeric(7,2),
    sint75_percredbcicms numeric(7,2),
    sint75_bcicmsst numeric(18,2)
);
create index if not exists sint75_arquivo on sint75 (sint75_arqid);
create index if not exists sint60m_serie on sint60m (sint60m_numserie, sint60m_dtemi);
