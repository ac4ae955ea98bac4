#pragma once
// "Testar" of the collection rule's e-mail account: one message from the account's sender
// to the account's own address, with the rule's subject and the text of its first step,
// sent through the server of the company settings (DMConf).
#include "shell/ClienteSMTP.h"

class TQueryConf;

// The account of the settings: host, port, user and password, SSL ('S') and TLS ('S').
TContaSMTP ContaEmailReguaCobranca(const TQueryConf &conf);
// The test message: from conf_regua_from to conf_regua_email, subject conf_regua_assunto,
// body the message of the company's first collection step (fewest days) ("" when it has none), read
// receipt asked.
TMensagemEmail MensagemTesteReguaCobranca(const TQueryConf &conf);
// Sends the test message of the logged company's settings; failures raise a message.
void EnviarEmailTesteReguaCobranca();
