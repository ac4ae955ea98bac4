#include "app/RotinasPrograma.h"

#include "finance/cash/RotinasCaixaFinanceiro.h"
#include "finance/titles/RotinasFinanceiro.h"
#include "finance/titles/model/DMCPR.h"
#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "finance/titles/model/ServicoEfetivacao.h"
#include "finance/titles/model/ServicoMarcarComoEfetivada.h"
#include "sales/invoicing/EfetivacaoAutomaticaNota.h"
#include "books/RotinasLivrosFiscais.h"
#include "edocs/cte/RotinasCTe.h"
#include "edocs/correction/RotinasCartaCorrecao.h"
#include "edocs/nfe/ImportacaoComplementoXML.h"
#include "edocs/nfe/FormPVServSefaz.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "counter/LeitorCMC7.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/forms/Ajuda.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/RegistroWindows.h"
#include "logistics/RotinasLogistica.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/NotaFiscalDesenhada.h"
#include "commercial/RotinasComercial.h"
#include "commercial/visits/FrmAddVisita.h"
#include "pricing/RotinasPreco.h"
#include "production/orders/OrdemProducao.h"
#include "production/RotinasProducao.h"
#include "printing/FormGerImpr.h"
#include "printing/RegistroImpressao.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "registers/parties/party/RotinasParceiros.h"
#include "registers/products/RotinasProdutos.h"
#include "reports/FormImpr.h"
#include "reports/PreviaRAV.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/custom/FormFiltroJasperArquivo.h"
#include "reports/windows/JanelasRelatorios.h"
#include "sales/invoicing/EstornoCancelamentoNF.h"
#include "sales/invoicing/RotinasFaturamento.h"
#include "sales/invoicing/ServicoPVServ.h"
#include "sales/orders/RotinasPedidos.h"
#include "counter/RotinasBalcao.h"
#include "desk/RotinasApoio.h"
#include "counter/varejo/GravacaoPVVarejo.h"
#include "shell/RotinasShell.h"
#include "purchasing/entry/RotinasEntrada.h"
#include "purchasing/orders/RotinasCompras.h"
#include "stock/RotinasEstoque.h"

namespace {

// The station's fiscal printer: "ecf_tipo" under \\Software\\Zorvane; the simulated printer
// (the default, its folder "ecf_pasta" or the user's data folder) until a driver is installed.
void InstalarImpressoraFiscal()
{
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(PastaImpressoraFiscalEstacao()));
}

// The station's cheque reader: the file-fed reader when "cmc7_arquivo" names its file under
// \\Software\\Zorvane; none otherwise (typing scanners write into the cheque dialog).
void InstalarLeitorCMC7()
{
    const QString arquivo = LerRegistroUsuario(QStringLiteral("cmc7_arquivo")).trimmed();
    std::unique_ptr<ILeitorCMC7> leitor;
    if (!arquivo.isEmpty()) leitor = std::make_unique<TLeitorCMC7Arquivo>(arquivo);
    DefinirLeitorCMC7(std::move(leitor));
}

// The printer of a company's service (esi), else the user's choice.
QString ImpressoraServicoVarejo(int empresa, const QString &servico)
{
    const QString impressora = ValorTexto(SelecionarValor(QStringLiteral("select esiimp from esi where esiserv = :0 and esiempparcod = :1"), {servico, empresa})).trimmed();
    return impressora.isEmpty() ? EscolherImpressora() : impressora;
}

// The cash-and-carry prints: the invoice in the generic text layout (then marked printed) and
// the separation map of the sale's order.
void InstalarImpressoesVarejo()
{
    TImpressoesVarejo imp;
    imp.ImprimirNFBalcao = [](int empresa, int nota) { ImprimirNFBalcao(empresa, nota, &EscolherImpressora); };
    imp.ImprimirBoletosNota = [](int empresa, int nota) { ImprimirBoletosCarregamento(empresa, 0, QString(), nullptr, nota, &EscolherImpressora); };
    imp.ImprimirRascunhoNF = [](int empresa, int nota) {
        ImprimirRascunhoNF(empresa, {nota}, ImpressoraServicoVarejo(empresa, QStringLiteral("RC")), false, true);
    };
    imp.ImprimirMapaSeparacao = [](int empresa, const QString &pedidos) {
        const QString impressora = ImpressoraServicoVarejo(empresa, QStringLiteral("MP"));
        if (!impressora.isEmpty()) ImprimirMapaSeparacaoLayout0(empresa, 0, pedidos, impressora, true);
    };
    DefinirImpressoesVarejo(imp);
}

} // namespace

QString PastaImpressoraFiscalEstacao()
{
    const QString pasta = LerRegistroUsuario(QStringLiteral("ecf_pasta")).trimmed();
    return pasta.isEmpty() ? TImpressoraFiscalSimulada::PastaPadrao() : pasta;
}

void RegistrarRotinasPrograma()
{
    // later modules plug their windows and services into the earlier ones
    RegistrarFormImpr();
    RegistrarVisualizadorRelatorios();
    RegistrarPreviaRAV();
    RegistrarRotinasShell();
    RegistrarRotinasParceiros();
    RegistrarRotinasProdutos();
    RegistrarRotinasLogistica();
    RegistrarRotinasEstoque();
    RegistrarRotinasProducao();
    RegistrarJanelasProducao();
    RegistrarRotinasEntrada();
    RegistrarRotinasCompras();
    RegistrarRotinasFinanceiro();
    RegistrarRotinasCaixaFinanceiro();
    RegistrarRotinasPedidos();
    RegistrarRotinasBalcao();
    RegistrarRotinasPreco();
    RegistrarRotinasApoio();
    // the desk asks the next visit through the visits module's dialog
    InstalarPerguntaProximaVisita();
    RegistrarRotinasComercial();
    RegistrarRotinasFaturamento();
    RegistrarRotinasImpressao();
    RegistrarRotinasLivrosFiscais();
    // the print manager's window in front of the registry
    RegistrarGerenciadorImpressao();
    // the report of effectivations (finance/cash draws it) through the print manager
    RegistrarImpressao(QStringLiteral("EFETIVACAO"), [](const ParametrosImpressao &p) {
        ImprimirRAV(QStringLiteral("RelEfetivacao"), p.keys(), p.values());
    });
    RegistrarLayoutsNotaFiscal();
    // invoice layouts 39, 41 and 42 are forms drawn by logistics; 39 leaves the status alone
    for (int layout : {39, 41, 42})
        RegistrarNotaFiscalDesenhada(layout, &ImprimirNotasFiscaisDesenhadas, layout != 39);
    // the reversal of an invoice cancellation re-activates its title through finance
    DefinirReativacaoTituloNota([](int titulo, int empresa) {
        TDMCPR cpr;
        cpr.AbrirConta(titulo, empresa);
        cpr.ReativarConta();
    });
    // invoicing and the CT-e post their titles through finance
    DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
    // the automatic settlement of service invoices runs on finance's settlement engine
    DefinirEfetivacaoServico([](int caixa, TFonteDados *parcelas) { TServicoEfetivacaoComContas(OrigemServico).EfetivarSemBaixa(caixa, 0, parcelas); },
                             [](int servcod, const QDateTime &data) { TServicoMarcarComoEfetivada().Marcar(OrigemServico, servcod, data); });
    // so does the automatic settlement of an invoice's title as it is invoiced
    DefinirEfetivacaoNota([](int caixa, TFonteDados *parcelas) { TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarSemBaixa(caixa, 0, parcelas); });
    RegistrarRotinasCTe();
    RegistrarRotinasNFeServico();
    RegistrarRotinasCartaCorrecao();
    RegistrarJanelasRelatorios();
    RegistrarRelatoriosPersonalizados();
    // the complement window reads the supplier's NF-e through the electronic documents
    RegistrarImportacaoComplementoXML();
    // F1 and the help buttons open the manual at the window's topic
    InstalarManualAjuda(QString::fromLatin1(EnderecoPadraoManuais));
    // the fiscal printer of the station and the cash-and-carry prints
    InstalarImpressoraFiscal();
    InstalarImpressoesVarejo();
    InstalarLeitorCMC7();
}
