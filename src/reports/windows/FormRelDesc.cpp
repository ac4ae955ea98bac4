/*
 * Describes the discount report window as plain data and turns its filters into the text to print.
 * DefinicaoRelDesc builds the definition, the constructor hands it once to the base window, and
 * TextoImpressao later reads the current filter values against that same definition. MostrarFalha
 * replaces the way the base window reports an exception.
 */
#include "reports/windows/FormRelDesc.h"

#include "framework/forms/Mensagem.h"
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"
#include "reports/windows/TextosGerenciadorVendas.h"

TDefinicaoJanelaRelatorio DefinicaoRelDesc()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelDesc");
    d.titulo = QStringLiteral("Relatório de Apuração de Desconto");
    d.versao = QStringLiteral("v22.08.11.1");
    d.cabecalho = QStringLiteral("RELATÓRIO DE APURAÇÃO DE DESCONTO [v22.08.11.1]");
    d.chave = QStringLiteral("formreldesc");
    d.operacao = QStringLiteral("RELATORIO_DESCONTO");
    // One title for the two date limits and the any-date filter, so that all three carry exactly
    // the same name.
    const QString data = QStringLiteral("Data");
    d.filtros = {
        Opcoes(QStringLiteral("Tipo de Data"), "P_TDT", {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Lançamento")}, 1),
        Filtro(data, TTipoFiltro::Data, "P_DTDE", QStringLiteral("De")),
        Filtro(data, TTipoFiltro::Data, "P_DTATE", QStringLiteral("Até")),
        Filtro(data, TTipoFiltro::QualquerData, "P_DTQD"),
        Lookup(QStringLiteral("Empresa"), "P_EMP", Empresa()),
        Lookup(QStringLiteral("Cliente"), "P_CLI", ClienteDesconto()),
        Lookup(QStringLiteral("Grupo de Cliente"), "P_GRUPOCLI", GrupoCliente()),
        Filtro(QStringLiteral("Nota Fiscal"), TTipoFiltro::Texto, "P_NF"),
        Opcoes(QStringLiteral("Ordenação"), "P_CLASSIF",
               {QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Lançamento"), QStringLiteral("Cliente"), QStringLiteral("Filial"),
                QStringLiteral("Nota Fiscal")},
               1),
    };
    return d;
}

TFormRelDesc::TFormRelDesc(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelDesc(), pai) { setObjectName(QStringLiteral("TFormRelDesc")); }

QString TFormRelDesc::TextoImpressao() const
{
    // Calls ParametrosFiltros directly, because the explicit empty argument and the false belong
    // to this report's text; going through Parametros() instead could change how blank fields come
    // out.
    return TextoParesUnidos(ParametrosFiltros(Definicao().filtros, ValoresFiltros(), TDestinoParametros::Gerenciador, {}, false));
}

// The exception text is read as UTF-8, so an accented message has to be thrown in that encoding to
// show correctly.
void TFormRelDesc::MostrarFalha(const std::exception &e) { MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia); }
