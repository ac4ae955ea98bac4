-- Demo data: the demo company's NF-e archive folder (relative: under each user's data folder)
-- and two services of the service register. The authority's address is the INI's
-- WebService/URL; without one, "Enviar" ends with "O endereço do serviço da SEFAZ não está
-- configurado."
update conf set confdirinst = 'nfe/arquivo' where confempparcod = 1 and coalesce(confdirinst, '') = '';
insert into proserv (proservcod, proservdes, proservref, proservncm) values
    (1, 'INSTALAÇÃO DE EQUIPAMENTOS', 'SRV-INST', '00'),
    (2, 'MANUTENÇÃO PREVENTIVA', 'SRV-MANUT', '00')
on conflict do nothing;
