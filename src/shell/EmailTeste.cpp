/*
 * Builds an SMTP account and a test message from the settings row and passes both to EnviarEmail.
 * The two builders only read the query; the sending function first makes sure DMConf holds a row
 * for them.
 */
#include "shell/EmailTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "shell/DMConf.h"

TContaSMTP ContaEmailReguaCobranca(const TQueryConf &conf)
{
    TContaSMTP conta;
    conta.servidor = conf.conf_regua_host().trimmed();
    conta.porta = conf.conf_regua_porta();
    conta.usuario = conf.conf_regua_email().trimmed();
    // Copied untrimmed, unlike the host and the user, since a blank at either end may belong to
    // the password.
    conta.senha = conf.conf_regua_email_senha();
    conta.ssl = conf.conf_regua_ssl();
    conta.tls = conf.conf_regua_tsl();
    return conta;
}

TMensagemEmail MensagemTesteReguaCobranca(const TQueryConf &conf)
{
    TMensagemEmail m;
    m.remetente = conf.conf_regua_from().trimmed();
    m.destinatarios << conf.conf_regua_email().trimmed();
    m.assunto = conf.conf_regua_assunto();
    // With steps at 5, 10 and 30 days, this picks the text of day 5.
    m.texto = ValorTexto(SelecionarValor(
        QStringLiteral("select confreguacob_mensagem from confreguacob where confreguacob_empparcod = :0 order by confreguacob_dias limit 1"), conf.empresa()));
    m.confirmacaoLeitura = true;
    return m;
}

void EnviarEmailTesteReguaCobranca()
{
    if (!DMConf || !DMConf->QueryConf.possuiRegistro())
        throw Excecao(QStringLiteral("As configurações da empresa não foram carregadas."));
    const TContaSMTP conta = ContaEmailReguaCobranca(DMConf->QueryConf);
    const TMensagemEmail mensagem = MensagemTesteReguaCobranca(DMConf->QueryConf);
    EnviarEmail(conta, mensagem);
}
