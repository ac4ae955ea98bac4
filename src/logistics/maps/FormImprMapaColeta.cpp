#include "logistics/maps/FormImprMapaColeta.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"
#include "logistics/maps/CampoFormulaCarregamentos.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/ReimpressaoMapa.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFormImprMapaColeta::TFormImprMapaColeta(QWidget *pai) : TFormBase(pai)
{
    FormImprMapaColeta = this;
    setObjectName(QStringLiteral("FormImprMapaColeta"));
    setWindowTitle(QStringLiteral("ReImprimir Notas Fiscais de Venda"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbImprimir", "&ReImprimir", "Reimprime Notas Fiscais"}, BotaoAjuda, BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("IMPRESSÃO DO MAPA COLETA"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    m_formula = CriarCampoFormulaCarregamentos(corpo(), v, QStringLiteral("Carregamento:"));
    EditCar = m_formula.EditCar;
    EditAux = m_formula.EditAux;
    bbLCar = m_formula.bbLCar;
    v->addStretch(1);
    resize(640, 260);

    connect(bbLCar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbLCarClick(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbImprimirClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [] { AbrirTopicoAjuda(105); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

TFormImprMapaColeta::~TFormImprMapaColeta()
{
    if (FormImprMapaColeta == this) FormImprMapaColeta = nullptr;
}

bool TFormImprMapaColeta::tbImprimirClick()
{
    tbImprimir->setEnabled(false);
    tbSair->setEnabled(false);
    struct Reabilitar {
        TFormImprMapaColeta *w;
        ~Reabilitar()
        {
            w->tbImprimir->setEnabled(true);
            w->tbSair->setEnabled(true);
        }
    } reabilitar{this};
    if (EditCar->text().trimmed().isEmpty()) {
        MostrarMensagem(MensagemColetaVazia, tmAdvertencia);
        return false;
    }
    QStringList itens;
    if (!ValidarFormulaSelecao(EditCar->text(), itens)) return false;
    const QList<int> carregamentos = CarregamentosMapaColeta(EmpresaAtual, itens);
    if (carregamentos.isEmpty()) {
        MostrarMensagem(MensagemColetaVazia, tmAdvertencia);
        return false;
    }
    ImprimirMapaSeparacao(ListaCarregamentosMapa(carregamentos), QString());
    return true;
}

void TFormImprMapaColeta::bbLCarClick() { PesquisarCarregamentoFormula(m_formula, SQLBuscaMapaColeta(EmpresaAtual)); }
