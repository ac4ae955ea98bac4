/*
 * Fills the registry with the classic menu's program launchers, small jobs and a few windows, then
 * attaches opening conditions to the menu's keys. Handlers read the company, user and settings
 * when they run, not when they are registered. A menu item's condition first records the chosen
 * entry in ItemMenuAtual and then asks the key's guard, if it has one, whether the window may
 * open. The divergences entry is indirect: its handler works out another key from the company's
 * settings and opens that one.
 */
#include "shell/RotinasMenuClassico.h"

#include "framework/net/ConfiguracaoServicos.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/DadosConexao.h"
#include "framework/net/EnderecoWeb.h"
#include "framework/core/Excecao.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/session/ItemMenuAtual.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/session/Sessao.h"
#include "shell/DespachoRotinas.h"
#include "shell/FormBckUp.h"
#include "shell/FormImportPC.h"
#include "shell/FormValidaQuery.h"
#include "shell/GuardasMenuClassico.h"
#include "shell/MenuClassico.h"
#include "shell/PlanilhaTributacao.h"
#include "shell/ProgramasExternos.h"
#include "shell/RegistroRotinas.h"

#include <QHash>

namespace {

QString usuarioBanco() { return ObterDadosConexao()->UID; }

void executarExportacaoContabil()
{
    const QString programa =
        ValorTexto(SelecionarValor(QStringLiteral("select confexeexport from conf where confempparcod = :0"), EmpresaAtual)).trimmed();
    // A value of blanks alone counts as missing, because the text is trimmed first; the exception
    // stops the run before any program is started.
    if (programa.isEmpty())
        throw Excecao(QStringLiteral("O programa de exportação contábil não está informado nas configurações da empresa."));
    ExecutarProgramaPasta(QString(), programa, ArgumentosUsuarioBanco(usuarioBanco()));
}

void abrirModuloWeb()
{
    const int porta = ValorInteiro(SelecionarValor(QStringLiteral("select confwebporta from conf where confempparcod = :0"), EmpresaAtual));
    AbrirEnderecoWeb(EnderecoModuloWeb(HostServidorBanco(), porta), QStringLiteral("H"));
}

void abrirDivergencias()
{
    // The key chosen is never one of the two this handler is registered under, so the handler does
    // not lead back to itself.
    const QString chave = ChaveDivergencias();
    if (!AbrirRotinaRegistrada(chave)) MostrarMensagem(MotivoRotinaIndisponivel(chave), tmInformacao);
}

// The order print reads the program-wide rights of its entry.
bool prepararImpressaoNF()
{
    // Both print keys come through here, so "formimprnfrav" also takes the rights of "formimprnf"
    // and records the same entry.
    LerPermissoesMenu(PodeIncluirGlobal, PodeAlterarGlobal, PodeExcluirGlobal, QString(), QStringLiteral("formimprnf"));
    ItemMenuAtual = QStringLiteral("venfatimprnf");
    return true;
}

// What a key waits for before its window opens, besides the entry it names.
QHash<QString, CondicaoAbertura> guardas()
{
    const CondicaoAbertura contagem = [] { return LiberadoContagemEstoque(false); };
    QHash<QString, CondicaoAbertura> g;
    // Matched exactly, case included, against the chave of the menu items; a key that matches none
    // has no effect.
    for (const char *chave : {"formnf", "formnfmf", "formlote", "formnfprod", "formentrlote", "formnfdev", "formdevforncar",
                              "formcancnf", "formestcancnf", "formmannfsai", "formtransestoque", "formdevnf", "formpvtl",
                              "formpvadmin", "formpvvarejo", "formpvbalcao", "formpvcb"})
        g.insert(QString::fromLatin1(chave), contagem);
    // the passive telesales order waits for partial counts too
    g.insert(QStringLiteral("formpvtlpassivo"), [] { return LiberadoContagemEstoque(true); });
    g.insert(QStringLiteral("formfat"), [] { return LiberadoFaturamento(); });
    g.insert(QStringLiteral("formfatped"), [] { return LiberadoContagemEstoque(false, tmAdvertencia); });
    return g;
}

} // namespace

QStringList ArgumentosUsuarioBanco(const QString &usuario) { return {usuario, QString()}; }

QString EnderecoModuloWeb(const QString &servidor, int porta)
{
    QString host = servidor;
    // The brackets go on before the port is added, as the port's own colon would otherwise make a
    // plain host look like IPv6. Host "db" with port 8080 gives "db:8080/zorvane/", with port 0
    // "db/zorvane/".
    if (host.contains(u':') && !host.startsWith(u'[')) host = u'[' + host + u']';   // an IPv6 address
    if (porta > 0) host += u':' + QString::number(porta);
    return host + QStringLiteral("/zorvane/");
}

QString ChaveDivergencias()
{
    const QString mapa = ValorTexto(SelecionarValor(QStringLiteral("select confmappv from conf where confempparcod = :0"), EmpresaAtual));
    // The match is exact: "S" opens the order divergences, while "s" or an empty value falls to
    // the loading ones.
    return mapa == QLatin1String("S") ? QStringLiteral("formdivpedido") : QStringLiteral("formdivcarregamento");
}

void RegistrarRotinasMenuClassico()
{
    // the menu's sibling programs and jobs
    RegistrarManipuladorMenu(QStringLiteral("boletolaser"), [] {
        // This program gets the user's partner code and the company as arguments, not the database
        // user that the other launchers pass.
        ExecutarProgramaPasta(QStringLiteral("BoletoLaser"), QStringLiteral("boletolaser"),
                              {QString::number(ParceiroUsuarioLogado), QString::number(EmpresaAtual)});
    });
    RegistrarManipuladorMenu(QStringLiteral("exportcontabil"), &executarExportacaoContabil);
    RegistrarManipuladorMenu(QStringLiteral("contmovimentacao"), [] {
        ExecutarProgramaPasta(QString(), QStringLiteral("movimentacoes"), ArgumentosUsuarioBanco(usuarioBanco()));
    });
    RegistrarManipuladorMenu(QStringLiteral("quorda"), [] {
        ExecutarProgramaPasta(QStringLiteral("Quorda"), QStringLiteral("exportaquorda"), ArgumentosUsuarioBanco(usuarioBanco()));
    });
    RegistrarManipuladorMenu(QStringLiteral("fincpsispag"), [] {
        ExecutarProgramaPasta(QString(), QStringLiteral("sispag"), ArgumentosUsuarioBanco(usuarioBanco()));
    });
    RegistrarManipuladorMenu(QStringLiteral("webtalvik"), &abrirModuloWeb);
    RegistrarManipuladorMenu(QStringLiteral("tribprodutos"), [] { GravarPlanilhaTributacao(); });
    RegistrarManipuladorMenu(QStringLiteral("formdivped"), &abrirDivergencias);
    RegistrarManipuladorMenu(QStringLiteral("formdivpv"), &abrirDivergencias);

    // the shell's own windows
    RegistrarRotina<TFormImportPC>(QStringLiteral("formimportpc"));
    RegistrarRotina<TFormBckUp>(QStringLiteral("formbckup"));
    RegistrarRotina<TFormValidaQuery>(ChaveMenuValidaQuery);

    // every key of the menu records its entry before it opens, by whatever route it came,
    // and waits for what its window waits for
    const QHash<QString, CondicaoAbertura> g = guardas();
    for (const ItemMenuClassico *item : ItensRotinaMenuClassico()) {
        const QString nome = item->nome;
        // A key without a guard yields an empty function here, which the condition below takes as
        // free to open.
        const CondicaoAbertura guarda = g.value(item->chave);
        // nome and guarda are captured by value because the condition is called after this
        // function and its local hash are gone.
        DefinirCondicaoAbertura(item->chave, [nome, guarda] {
            // Recorded even when the guard then refuses, so ItemMenuAtual names the entry last
            // tried, not the window last opened.
            ItemMenuAtual = nome;
            return !guarda || guarda();
        });
    }
    DefinirCondicaoAbertura(QStringLiteral("formimprnf"), &prepararImpressaoNF);
    DefinirCondicaoAbertura(QStringLiteral("formimprnfrav"), &prepararImpressaoNF);
}
