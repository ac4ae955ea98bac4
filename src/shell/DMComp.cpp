/*
 * Opens the program's database connection at start and turns exceptions into Portuguese messages
 * for the user. The constructor tries the default service first, then the second one when an
 * argument came in. An exception goes through ExibirExcecaoDMComp, which takes its text, has
 * TraduzirMensagemExcecao pick message and kind, and shows the result. The translation touches no
 * connection or other state.
 */
#include "shell/DMComp.h"

#include "framework/core/Excecao.h"
#include "framework/text/Formatos.h"
#include "framework/forms/Mensagem.h"

TDMComp::TDMComp(const QString &primeiroArgumento) : dbqim(QStringLiteral("dbqim"))
{
    dbqim.definirServico(QStringLiteral("zorvane"));
    dbqim.conectar();
    if (!primeiroArgumento.isEmpty()) {
        dbqim.desconectar();
        dbqim.definirServico(QStringLiteral("zorvane_ext"));
        try {
            dbqim.conectar();
        } catch (const std::exception &e) {
            ExibirExcecaoDMComp(e);
            return;
        }
    }
    AplicarFormatosBrasileiros();
}

MensagemExcecao TraduzirMensagemExcecao(const QString &mensagem)
{
    const QString m = mensagem.toUpper();
    // Both sides are put in capitals, so case never matters. The tests run from top to bottom and
    // the first match wins.
    auto contem = [&m](const char *padrao) { return m.contains(QString::fromUtf8(padrao).toUpper()); };
    if (contem("is not a valid date")) return {QStringLiteral("Data inválida, proceda a correção."), tmAdvertencia};
    if (contem("must have a value") || contem("deve ser informado")) {
        QString campo;
        // The field name is what stands between the first two apostrophes: "Field 'Nome' must have
        // a value" gives NOME. Without a closing apostrophe the rest of the text is taken; with
        // none the name stays empty.
        qsizetype a = mensagem.indexOf(u'\'');
        if (a >= 0) {
            qsizetype b = mensagem.indexOf(u'\'', a + 1);
            campo = b >= 0 ? mensagem.mid(a + 1, b - a - 1) : mensagem.mid(a + 1);
        }
        return {QStringLiteral("É obrigatório o preenchimento do campo \"") + campo.toUpper() + QStringLiteral("\"."), tmAdvertencia};
    }
    if (contem("Invalid input value. Use escape key to abandon changes")) return {QStringLiteral("Preencha corretamente!"), tmInformacao};
    if (contem("VALUE OUT OF BOUNDS")) return {QStringLiteral("Preencha corretamente!"), tmInformacao};
    if (contem("Unknown user name or password") || contem("A password is required"))
        return {QStringLiteral("Usuário ou Senha inválida."), tmAdvertencia};
    if (contem("No response from the backend")) return {QStringLiteral("Perda de conexão."), tmAdvertencia};
    if (contem("could not connect to the server")) return {QStringLiteral("Não conseguiu conectar ao servidor."), tmAdvertencia};
    if (contem("this connection has been terminated by the administrator"))
        return {QStringLiteral("Conexão terminada pelo administrador."), tmAdvertencia};
    if (contem("is not a valid floating point value") || contem("is not a valid integer value") || contem("is not a valid value"))
        return {QStringLiteral("Valor inválido para o campo."), tmAdvertencia};
    return {QStringLiteral("Ocorreu o seguinte erro:") + m, tmAdvertencia};
}

void ExibirExcecaoDMComp(const std::exception &e)
{
    // Abortar ends an operation silently, as when the user declines a deletion, so nothing is
    // shown.
    if (dynamic_cast<const Abortar *>(&e)) return;
    const Excecao *ex = dynamic_cast<const Excecao *>(&e);
    MensagemExcecao r = TraduzirMensagemExcecao(ex ? ex->mensagem() : QString::fromUtf8(e.what()));
    MostrarMensagem(r.texto, r.tipo);
}
