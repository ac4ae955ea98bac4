/*
 * Describes the service invoice listing and joins its filter values into the text for the print
 * manager. The constructor gives the definition to the base window, and TextoImpressao takes the
 * pairs from Parametros() each time a text is asked for. Two of the filters send codes set apart
 * from their captions, so the definition itself decides what those pairs contain.
 */
#include "reports/windows/FormRelNFServ.h"

#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"
#include "reports/windows/TextosGerenciadorVendas.h"

TDefinicaoJanelaRelatorio DefinicaoRelNFServ()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelNFServ");
    d.titulo = QStringLiteral("Relação de Nota Fiscal de Serviço");
    d.versao = QStringLiteral("v22.10.19.1");
    d.cabecalho = QStringLiteral("RELAÇÃO DE NOTA FISCAL DE SERVIÇO [v22.10.19.1]");
    d.chave = QStringLiteral("formrelnfserv");
    d.operacao = QStringLiteral("REL_NF_SERV");
    d.semFormato = true;
    const QString data = QStringLiteral("Data");
    TFiltroRelatorio situacao = Codigos(QStringLiteral("Situação"), "P_STA",
                                        {QStringLiteral("Faturado"), QStringLiteral("Cancelado"), QStringLiteral("Todos")},
                                        {QStringLiteral("FT"), QStringLiteral("EX"), QStringLiteral("'0'")});
    situacao.radio = true;
    const QStringList fretes = {QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Terceiros"), QStringLiteral("Sem Frete"),
                                QStringLiteral("Não se aplica")};
    // The first four captions serve as their own codes and only the last is replaced: "Terceiros"
    // sends Terceiros, but "Não se aplica" sends 4. Rewording one of those four captions therefore
    // also changes the value sent.
    TFiltroRelatorio frete = Codigos(QStringLiteral("Tipo de Frete"), "P_TPFRETE", fretes, fretes.mid(0, 4) << QStringLiteral("4"));
    frete.radio = true;
    // Set here because the list below copies the filter; the definition would not see a later
    // change to this variable.
    frete.itemInicial = 4;
    d.filtros = {
        Filtro(data, TTipoFiltro::QualquerData, "P_DTQD"),
        Opcoes(QStringLiteral("Tipo de Data"), "P_TPDT", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Lançamento")}),
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Cliente"), "P_CLI", Cliente()),
        Lookup(QStringLiteral("Prestador"), "P_PREST", PrestadorServico()),
        Lookup(QStringLiteral("Produto"), "P_PROSERV", ProdutoServico()),
        Lookup(QStringLiteral("Operação de Nota Fiscal"), "P_OPNF", OperacaoServico()),
        Opcoes(QStringLiteral("Agrupamento"), "P_AGRUP", {QStringLiteral("Geral"), QStringLiteral("Cliente"), QStringLiteral("Prestator")}),
        situacao,
        frete,
        Opcoes(QStringLiteral("Ordem"), "P_ORDEM", {QStringLiteral("Empresa"), QStringLiteral("Cliente"), QStringLiteral("NF de Serviço")}),
    };
    return d;
}

TFormRelNFServ::TFormRelNFServ(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelNFServ(), pai)
{
    setObjectName(QStringLiteral("TFormRelNFServ"));
}

// Parametros() keeps the pairs in the form this report needs, so they are only joined here, with
// no change to blank or coded values.
QString TFormRelNFServ::TextoImpressao() const { return TextoParesUnidos(Parametros()); }
