/*
 * Sends one test message by one of two paths: the company's stored settings, loaded again just
 * before, or the row being edited, whose fields are copied into an account and a message for
 * EnviarEmail. On the second path the message goes to the account's own user.
 */
#include "shell/TesteEmailConf.h"

#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "shell/DMConf.h"
#include "shell/EmailTeste.h"

namespace {
QString texto(TDataSet &ds, const char *coluna) { return ds.campo(QString::fromLatin1(coluna)).texto(); }
bool sim(TDataSet &ds, const char *coluna) { return texto(ds, coluna).trimmed() == QLatin1String("S"); }
} // namespace

void TestarEmailReguaCobranca(TDataSet &conf, int empresa)
{
    if (!conf.editando()) {
        // what the window shows is what is stored: the settings every window reads
        CarregarConfiguracaoEmpresa(empresa);
        EnviarEmailTesteReguaCobranca();
        return;
    }
    // Must come before the first read below, because the values are taken from the row's fields
    // and not from the window's controls.
    conf.atualizarRegistro();
    TContaSMTP conta;
    conta.servidor = texto(conf, "conf_regua_host").trimmed();
    conta.porta = conf.campo(QStringLiteral("conf_regua_porta")).inteiro();
    conta.usuario = texto(conf, "conf_regua_email").trimmed();
    conta.senha = SenhaPar(texto(conf, "conf_regua_email_senha"));
    conta.ssl = sim(conf, "conf_regua_ssl");
    conta.tls = sim(conf, "conf_regua_tsl");

    TMensagemEmail mensagem;
    mensagem.remetente = texto(conf, "conf_regua_from").trimmed();
    mensagem.destinatarios << conta.usuario;
    mensagem.assunto = texto(conf, "conf_regua_assunto");
    // The body is the stored text of the company's rule with the lowest confreguacob_dias, even
    // while the settings row is being edited.
    mensagem.texto = ValorTexto(SelecionarValor(QStringLiteral("select confreguacob_mensagem from confreguacob"
                                                               " where confreguacob_empparcod = :0 order by confreguacob_dias limit 1"),
                                                empresa));
    mensagem.confirmacaoLeitura = true;
    EnviarEmail(conta, mensagem);
}
