-- Demo data: the filter designer under "Relatórios" and two custom reports the menu lists
-- there: sales by customer (a date and a lookup of the parties) and titles by situation (a
-- radio and a drop-down). The built-in login reaches them; the demo login keeps its routines.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
select 25011, 'Filtros de Relatórios', 800, '25011', 'formrel', 'S', 'N'
 where not exists (select 1 from menu m where m.menucod = 25011 or m.menuform = 'formrel');

insert into relatorio (relatoriocod, relatoriodes, relatorioarqjasper, relatorioxml)
select d.cod, d.des, d.arq, d.xml
  from (values (1, 'Vendas por Cliente', 'zb_vendas_cliente', E'\r\n<?xml version="1.0" encoding="Windows-1252" standalone="no"?>\r\n<Configuration>\r\n  <Relatorio>\r\n    <Nome/>\r\n    <Arquivo>rel1.xml</Arquivo>\r\n    <Jasper>zb_vendas_cliente</Jasper>\r\n    <ClasseItems>\r\n      <Item0>TItemCampoData</Item0>\r\n      <Item1>TItemCampoBusca</Item1>\r\n      <Count>2</Count>\r\n    </ClasseItems>\r\n  </Relatorio>\r\n  <Items>\r\n    <Item0>\r\n      <Nome>P_DTINI</Nome>\r\n      <PosX>16</PosX>\r\n      <PosY>16</PosY>\r\n      <Rotulo>Data Inicial</Rotulo>\r\n      <Largura/>\r\n    </Item0>\r\n    <Item1>\r\n      <Nome>P_CLI</Nome>\r\n      <PosX>16</PosX>\r\n      <PosY>64</PosY>\r\n      <Rotulo>Cliente</Rotulo>\r\n      <Largura>60</Largura>\r\n      <Largura2>250</Largura2>\r\n      <SQL>select parcod, pardes from par</SQL>\r\n    </Item1>\r\n    <Count>2</Count>\r\n  </Items>\r\n</Configuration>'),
               (2, 'Títulos por Situação', 'zb_titulos_situacao', E'\r\n<?xml version="1.0" encoding="Windows-1252" standalone="no"?>\r\n<Configuration>\r\n  <Relatorio>\r\n    <Nome/>\r\n    <Arquivo>rel2.xml</Arquivo>\r\n    <Jasper>zb_titulos_situacao</Jasper>\r\n    <ClasseItems>\r\n      <Item0>TItemCampoRadio</Item0>\r\n      <Item1>TItemCampoSelecao</Item1>\r\n      <Count>2</Count>\r\n    </ClasseItems>\r\n  </Relatorio>\r\n  <Items>\r\n    <Item0>\r\n      <Nome>P_SIT</Nome>\r\n      <PosX>16</PosX>\r\n      <PosY>16</PosY>\r\n      <Rotulo>Situa&#xe7;&#xe3;o</Rotulo>\r\n      <Largura>300</Largura>\r\n      <Itens>Abertos\r\nQuitados\r\nTodos</Itens>\r\n      <Altura>45</Altura>\r\n      <QtdeColunas>3</QtdeColunas>\r\n    </Item0>\r\n    <Item1>\r\n      <Nome>P_ORD</Nome>\r\n      <PosX>16</PosX>\r\n      <PosY>80</PosY>\r\n      <Rotulo>Ordenar por</Rotulo>\r\n      <Largura>150</Largura>\r\n      <Itens>Vencimento\r\nCliente\r\nValor</Itens>\r\n    </Item1>\r\n    <Count>2</Count>\r\n  </Items>\r\n</Configuration>')) d (cod, des, arq, xml)
 where not exists (select 1 from relatorio r where r.relatoriocod = d.cod);

insert into menurel (menucod, menudes, menugrupo, menuatalho, menuform, menurelatoriocod, menuativo, menu_secreto)
select nextval('menurel_menucod_seq'), r.relatoriodes, 800, '', 'rel' || r.relatoriocod, r.relatoriocod, 'S', 'N'
  from relatorio r
 where r.relatoriocod in (1, 2) and not exists (select 1 from menurel m where m.menurelatoriocod = r.relatoriocod);

select setval('relatorio_relatoriocod_seq', greatest((select max(relatoriocod) from relatorio), 1));
