/*
 * Builds the window and wires its buttons, leaving the print and the search to two pure virtual
 * methods. The toolbar must be created before BotaoBarra looks its buttons up by name. The formula
 * widgets are copied to public pointers, while m_formula keeps the set together for the search
 * function.
 */
#include "logistics/maps/FormFormulaCarregamentos.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Ajuda.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFormFormulaCarregamentos::TFormFormulaCarregamentos(const TTextosFormFormula &textos, QWidget *pai) : TFormBase(pai)
{
    setObjectName(QString::fromLatin1(textos.nome));
    setWindowTitle(QString::fromUtf8(textos.legenda));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbImprimir", textos.botao, textos.dica}, BotaoAjuda, BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QString::fromUtf8(textos.cabecalho), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    m_formula = CriarCampoFormulaCarregamentos(corpo(), v, QString::fromUtf8(textos.rotulo));
    EditCar = m_formula.EditCar;
    EditAux = m_formula.EditAux;
    bbLCar = m_formula.bbLCar;
    v->addStretch(1);
    resize(640, 260);

    // The virtual method is called at click time, when the derived window is complete; calling it
    // straight from this constructor would not reach the override.
    connect(bbLCar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbLCarClick(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbImprimirClick(); }); });
    // The topic is copied into the lambda because textos may be a temporary that ends with the
    // constructor call.
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [topico = textos.ajuda] { AbrirTopicoAjuda(topico); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}
