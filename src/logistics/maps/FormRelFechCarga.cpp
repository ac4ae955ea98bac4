#include "logistics/maps/FormRelFechCarga.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"
#include "logistics/maps/CampoFormulaCarregamentos.h"
#include "logistics/maps/ManifestoEntrega.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFormRelFechCarga::TFormRelFechCarga(QWidget *pai) : TFormBase(pai)
{
    FormRelFechCarga = this;
    setObjectName(QStringLiteral("FormRelFechCarga"));
    setWindowTitle(QStringLiteral("Imprimir Relatório de Fechamento de Carga"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbImprimir", "&Imprimir", "Imprime os Romaneios de Entrega"}, BotaoAjuda, BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("FECHAMENTO DE CARGA"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    m_formula = CriarCampoFormulaCarregamentos(corpo(), v, QStringLiteral("Carregamentos:"));
    EditCar = m_formula.EditCar;
    EditAux = m_formula.EditAux;
    bbLCar = m_formula.bbLCar;
    v->addStretch(1);
    resize(640, 260);

    connect(bbLCar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbLCarClick(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbImprimirClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [] { AbrirTopicoAjuda(125); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

TFormRelFechCarga::~TFormRelFechCarga()
{
    if (FormRelFechCarga == this) FormRelFechCarga = nullptr;
}

bool TFormRelFechCarga::tbImprimirClick()
{
    // the window and "&Sair" come back whatever happens below
    corpo()->setEnabled(false);
    tbSair->setEnabled(false);
    struct Reabilitar {
        TFormRelFechCarga *w;
        ~Reabilitar()
        {
            w->corpo()->setEnabled(true);
            w->tbSair->setEnabled(true);
        }
    } reabilitar{this};
    EditCar->setText(NormalizarFormula(EditCar->text()));
    QStringList itens;
    if (!ValidarFormulaSelecao(EditCar->text(), itens)) return false;
    const TDadosManifesto dados = LerDadosManifesto(EmpresaAtual, itens);
    if (dados.notas.isEmpty()) {
        MostrarMensagem(MensagemManifestoVazio, tmInformacao);
        return false;
    }
    MostrarAguarde(agImprimindo);
    struct FecharAguardeManifesto {
        ~FecharAguardeManifesto() { FecharAguarde(); }
    } fechar;
    ExecutarRvSystemA4(QStringLiteral("Romaneio de entrega"), QPageLayout::Landscape,
                       [&dados](TPaginaDesenhada &pagina) { DesenharManifesto(dados, pagina); });
    return true;
}

void TFormRelFechCarga::bbLCarClick() { PesquisarCarregamentoFormula(m_formula, SQLBuscaManifesto(), {EmpresaAtual}); }
