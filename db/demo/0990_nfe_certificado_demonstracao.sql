-- Demo data: the demo company signs with the demonstration certificate the program writes into
-- the workstation's certificate folder when it loads the demo (self-signed, empty password,
-- serial 5A0DE110), so "Gerar" builds and signs its NF-e offline in homologation.
update conf set conf_cert_num_serie = '5A0DE110'
 where confempparcod = 1 and coalesce(conf_cert_num_serie, '') = '';
