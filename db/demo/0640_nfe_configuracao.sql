-- Demo data: the demo company's NF-e settings. Its XML and DANFE folders are relative, so they
-- lie under each user's data folder; the certificate's serial number is left for the user to
-- fill once an A1 certificate is in the workstation's certificate folder. The environment
-- (homologation) is the INI's WebService/Ambiente = 1 beside the program.
update conf
   set conf_nfe_uf = 'SP',
       conf_dir_arq_xml = 'nfe/xml',
       conf_dir_arq_pdf = 'nfe/pdf',
       conf_grava_xml_bd = 'S',
       conf_danfe_lay = 1,
       conf_nfe_ordem_default = 0,
       conf_email_titulo = 'NF-e ZORVANE DEMO',
       conf_email_text = 'Segue em anexo a NF-e da sua compra.'
 where confempparcod = 1;
