-- Demo data: the invalid state-registration listing and the Prosoft parties export in the
-- "Livros Fiscais" group of the routine tree (the demo login keeps its own routines), and a
-- supplier whose registration is not valid for its state, so that the listing prints a row: a
-- rural producer (a person, whose registration the supplier register does not check; a
-- company's would be refused there).
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
select d.cod, d.des, 30400, d.cod::text, d.form, 'S', 'N'
  from (values (30414, 'Listagem de Inscrições Estaduais Inválidas', 'formvinscr'),
               (30415, 'Ambiente ProSoft', 'formprosoft')) d (cod, des, form)
 where exists (select 1 from menu g where g.menucod = 30400)
   and not exists (select 1 from menu m where m.menucod = d.cod or m.menuform = d.form);

insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parcep, parmuncod, parpaiscod, pardcad, pardua,
                 parcontricms, parconsfinal, parusaexportdravel, pardddfone, parfone)
select nextval('seq_par'), 'JOSE ZETA PRODUTOR RURAL', 'SITIO ZETA', '11144477737', '123', 'ESTRADA DO SITIO', '10', 'ZONA RURAL',
       '01001000', m.muncod, 1058, current_date, current_date, 'S', 'N', 'N', '11', '3333-4444'
  from mun m
 where m.mundes = 'SAO PAULO' and m.munufsigla = 'SP'
   and not exists (select 1 from par p where p.pardes = 'JOSE ZETA PRODUTOR RURAL');

insert into forn (forparcod, forpze, formargsegest, forcpg, fortforcod, fortf, fortccod, fornvlminpedcompra, forn_distri_cod,
                  forn_mod_cob_armaz, forn_simplesnacional)
select p.parcod, 7, 3, '28', 'RE', 'F', 1, 0.00, 1, 0, 'N'
  from par p
 where p.pardes = 'JOSE ZETA PRODUTOR RURAL'
on conflict (forparcod) do nothing;
