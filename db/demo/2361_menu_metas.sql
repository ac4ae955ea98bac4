-- Demo data: the goal windows in the routine tree, under "Vendas": the goals by level and
-- dimension of each pair of kinds, the wholesale goals and campaigns, the monthly goals per
-- business, the standing goals and the sales quotas.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (23601, 'Metas RCA / Distribuição', 200, '23601', 'formmetarcadistri', 'S', 'N'),
    (23602, 'Metas Empresa / RCA', 200, '23602', 'formmetaemprca', 'S', 'N'),
    (23603, 'Metas RCA / Categoria', 200, '23603', 'formmetarcacat', 'S', 'N'),
    (23604, 'Metas / Campanhas', 200, '23604', 'formmetaatac', 'S', 'N'),
    (23605, 'Metas dos RCAs / Distribuições', 200, '23605', 'commetamrd', 'S', 'N'),
    (23606, 'Metas dos RCAs', 200, '23606', 'frmmetarca', 'S', 'N'),
    (23607, 'Metas dos Clientes', 200, '23607', 'frmmetacli', 'S', 'N'),
    (23608, 'Meta de Vendedor', 200, '23608', 'formmetavendedorapoio', 'S', 'N'),
    (23609, 'Cotas de Venda', 200, '23609', 'frmcota_venda', 'S', 'N')
on conflict do nothing;
