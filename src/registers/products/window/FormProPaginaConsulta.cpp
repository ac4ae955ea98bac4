// The "Consulta" tab of the product window: the shared product listing (by supplier,
// classification, commission category, application, family and sales-force availability),
// printed as the report "RelPro" or exported.
#include "registers/products/window/FormPro.h"

#include "framework/forms/PaginaRolavel.h"
#include "registers/products/window/FrameConsultaProdutos.h"

#include <QLabel>
#include <QTabWidget>

void TFormPro::criarPaginaConsulta()
{
    auto *relacao = new QTabWidget;
    relacao->setObjectName(QStringLiteral("PageControlRelacao"));
    FrameListagem = new TFrameListagemProdutos(relacao);
    relacao->addTab(FrameListagem, QStringLiteral("Relação"));
    LabelQtdeTotal = FrameListagem->LabelQtdeTotal;
    PaginaConsulta = AdicionarPaginaRolavel(PageControl, relacao, QStringLiteral("Consulta"));
}

TDataSet *TFormPro::QRelPro() const { return FrameListagem->QRelPro(); }

void TFormPro::SelecionarListagem() { FrameListagem->Selecionar(); }

void TFormPro::ImprimirListagemProdutos() { FrameListagem->Imprimir(); }

void TFormPro::ExportarListagem() { FrameListagem->Exportar(); }
