/*
 * Turns a chosen book, company, user and period into the parameters its report expects. A fixed
 * table ties each menu key to a window, a report name and a kind. The viewer builders only return
 * a request, which the caller has to send, while the ICMS apuração book travels as a parameter
 * text that ImprimirApuracaoICMS hands to the print manager.
 */
#include "books/listings/RequisicoesLivrosServidor.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"

#include <QUrl>

const QList<TDefinicaoLivroServidor> &DefinicoesLivrosServidor()
{
    // Built on the first call and kept until the program ends, so the pointers
    // DefinicaoLivroServidor returns into it stay valid and may be stored.
    static const QList<TDefinicaoLivroServidor> livros = {
        {"formlfapicms", "TFormLFApICMS", "Registro de Apuração do ICMS", "", TTipoLivroServidor::ApuracaoICMS},
        {"frmlfapvencpf", "TFrmLFApVenCPF", "Apuração de Venda para CPF", "zb_fiscal_saidas_cpf", TTipoLivroServidor::Visualizador},
        {"formlfcredout", "TFormLFCredOut", "Registro de Crédito Outorgado", "zb_fiscal_icms_credito_outorg",
         TTipoLivroServidor::Visualizador},
        {"formlfregent", "TFormLFRegEnt", "Registro de Entradas", "zb_fiscal_icms_registro_entrada", TTipoLivroServidor::RegistroEntrada},
        {"formlfreginv", "TFormLFRegInv", "Registro de Inventário", "zb_fiscal_icms_registro_inventario", TTipoLivroServidor::Inventario},
        {"formlfregsaicpf", "TFormLFRegSaiCPF", "Registro de Saídas", "zb_fiscal_icms_saida_pfpj", TTipoLivroServidor::Visualizador},
        {"formrelfiscalicmsregsaida", "TFormRelFiscalIcmsRegSaida", "Fiscal - Relação de Registros de Saída ICMS",
         "zb_fiscal_icms_registro_saida", TTipoLivroServidor::RegistroSaida},
    };
    return livros;
}

// The key must match exactly, letter case included. An unknown key gives null, so the result has
// to be tested before use.
const TDefinicaoLivroServidor *DefinicaoLivroServidor(const QString &chave)
{
    for (const TDefinicaoLivroServidor &l : DefinicoesLivrosServidor())
        if (chave == QLatin1String(l.chave)) return &l;
    return nullptr;
}

QString NomeFantasiaUsuario()
{
    return SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), ParceiroUsuarioLogado).toString().trimmed();
}

TRelatorioVisualizador RequisicaoLivroServidor(const TDefinicaoLivroServidor &livro, int empresa, const QString &usuario,
                                                const QDate &inicio, const QDate &fim)
{
    TRelatorioVisualizador r(QString::fromLatin1(livro.relatorio));
    r.AdicionarParametro(QStringLiteral("P_EMP"), QString::number(empresa));
    // the report prints the user's trade name: it replaces the code the request starts with
    r.DefinirParametro(QStringLiteral("P_USU"), usuario);
    r.AdicionarParametroData(QStringLiteral("P_DTINI"), false, QDateTime(inicio, QTime(0, 0)));
    // The inventory book is taken at a single date, sent as P_DTINI; for it fim is ignored.
    if (livro.tipo != TTipoLivroServidor::Inventario)
        r.AdicionarParametroData(QStringLiteral("P_DTFIM"), false, QDateTime(fim, QTime(0, 0)));
    return r;
}

// Each pair ends in '&', the last one too. Encoding the user name keeps its characters from being
// read as separators: "João & Cia" travels as "Jo%C3%A3o%20%26%20Cia", where a bare '&' would end
// the parameter early.
QString ParametrosApuracaoICMS(int empresa, const QString &usuario, int tipoData, const QDate &inicio, const QDate &fim)
{
    // P_USU goes even when empty (ParametroURL drops empty values)
    const QString usu = QStringLiteral("P_USU=") + QString::fromLatin1(QUrl::toPercentEncoding(usuario)) + u'&';
    return ParametroURL(QStringLiteral("P_EMP"), QString::number(empresa)) + usu +
           ParametroURL(QStringLiteral("P_TPDT"), QString::number(tipoData)) +
           ParametroURL(QStringLiteral("P_DTINI"), inicio.toString(QStringLiteral("yyyy-MM-dd"))) +
           ParametroURL(QStringLiteral("P_DTFIM"), fim.toString(QStringLiteral("yyyy-MM-dd")));
}

bool ImprimirApuracaoICMS(const QString &parametros)
{
    // Layouts are counted first, so that with none registered the print manager is not opened and
    // the caller can tell the user. Otherwise the result is whatever the print manager call
    // returns.
    const int layouts = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from gerimpr join operacaogerimpr"
                                                                    " on gerimpropgerimprcodigo = opgerimprcodigo"
                                                                    " where opgerimprsigla = :0"),
                                                     QStringLiteral("APURACAO_ICMS")));
    if (layouts == 0) return false;
    return AbrirGerenciadorImpressao(QStringLiteral("APURACAO_ICMS"), parametros);
}

// Built apart from RequisicaoLivroServidor because this report names its dates P_DTDE and P_DTATE
// and takes the company as typed text. P_USU is left as the request itself sets it.
TRelatorioVisualizador RequisicaoRegistroSaida(int tipoData, const QDate &de, const QDate &ate, const QString &empresa, int origem,
                                               int ordem)
{
    TRelatorioVisualizador r(QStringLiteral("zb_fiscal_icms_registro_saida"));
    // The window's choices count from 0 and the report's from 1, so the first date type, 0, goes
    // as 1. The order is shifted in the same way, but origem is passed unchanged.
    r.AdicionarParametroInteiro(QStringLiteral("P_TPDT"), tipoData + 1);
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(de, QTime(0, 0)));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(ate, QTime(0, 0)));
    r.AdicionarParametro(QStringLiteral("P_EMP"), empresa.trimmed());
    r.AdicionarParametroInteiro(QStringLiteral("P_ORIGEM"), origem);
    r.AdicionarParametroInteiro(QStringLiteral("P_ORDEM"), ordem + 1);
    return r;
}
