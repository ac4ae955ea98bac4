-- Demo data: a rural producer supplier (type "PR") who sells the demo's second product, so a
-- newcomer can enter a producer invoice for him from "Notas Fiscais de Produção".
with novos (pardes, parfan, parcnpjcpf, parrua, parnro, parbai, parcep, mundes, munufsigla, pardddfone, parfone, paremail) as (
    values
    ('JOSE APARECIDO DA SILVA', 'SITIO SANTA LUZIA', '27560012345', 'ESTRADA MUNICIPAL KM 12', 'SN', 'ZONA RURAL', '13010000', 'CAMPINAS', 'SP', '19',
     '32756000', 'sitiosantaluzia@email.com.br')
)
insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parcep, parmuncod, parpaiscod, pardddfone, parfone,
                 pardddcel, parcel, paremail, parsit, pardcad, pardua, parcontricms, parconsfinal, parusaexportdravel)
select nextval('seq_par'), n.pardes, n.parfan, n.parcnpjcpf, 'ISENTO', n.parrua, n.parnro, n.parbai, n.parcep, m.muncod, 1058,
       n.pardddfone, n.parfone, n.pardddfone, '9' || n.parfone, n.paremail, 'A', current_date, current_date, 'N', 'N', 'N'
from novos n join mun m on m.mundes = n.mundes and m.munufsigla = n.munufsigla
where exists (select 1 from emp) and not exists (select 1 from par p where p.pardes = n.pardes);

insert into forn (forparcod, forpze, formargsegest, forcpg, fortforcod, fortf, fortccod, fornvlminpedcompra, forn_distri_cod,
                  forn_mod_cob_armaz, forn_simplesnacional, forconta_id, forcc_id)
select p.parcod, 1, 3, '30', 'PR', 'F', 2, 0.00, 1, 0, 'N', 2, 2
from par p
where p.pardes = 'JOSE APARECIDO DA SILVA' and exists (select 1 from tforn where tforcod = 'PR')
on conflict (forparcod) do nothing;

-- the producer sells the second product of the demo company (an alternative supplier: the
-- product's principal one stays)
insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo)
select p.parcod, 1, (select estprocod from est where estempparcod = 1 and estdispven = 'S' order by estprocod offset 1 limit 1), 'A'
from par p join forn on forparcod = p.parcod
where p.pardes = 'JOSE APARECIDO DA SILVA'
  and exists (select 1 from est where estempparcod = 1 and estdispven = 'S' offset 1)
on conflict do nothing;
