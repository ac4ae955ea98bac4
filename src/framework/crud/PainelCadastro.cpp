/*
 * Stacks a title label, a code label and a form of labelled rows, then ties the controls in it to
 * a data source. Building calls add rows to m_campos, while vincular notes each bound control with
 * its field name in m_vinculos. definirFonte later walks that list, so a control may be created
 * before or after the source is known. agruparLinhas works on rows that already stand in m_campos,
 * so it has to run after the calls that add them.
 */
#include "framework/crud/PainelCadastro.h"

#include "framework/data/FonteDados.h"
#include "framework/input/VinculoCampo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TPainelCadastro::TPainelCadastro(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("PainelCadastro"));
    auto *layout = new QVBoxLayout(this);
    PanelTitulo = new QLabel(this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    PanelTitulo->setAlignment(Qt::AlignCenter);
    QFont f = PanelTitulo->font();
    f.setBold(true);
    PanelTitulo->setFont(f);
    layout->addWidget(PanelTitulo);
    PanelCodigo = new QLabel(QStringLiteral(" Código => "), this);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    layout->addWidget(PanelCodigo);
    m_campos = new QFormLayout;
    layout->addLayout(m_campos);
    // The stretch takes the spare height, so the rows stay packed at the top when the window
    // grows.
    layout->addStretch(1);
}

void TPainelCadastro::adicionarLinha(const QString &rotulo, const QList<QWidget *> &controles)
{
    // An empty list adds nothing, not even the label; the code below relies on front() being
    // valid.
    if (controles.isEmpty()) return;
    if (controles.size() == 1) {
        m_campos->addRow(rotulo, controles.front());
        return;
    }
    auto *linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    // Line edits share the spare width of the row, while buttons and other controls get stretch 0.
    for (QWidget *w : controles) linha->addWidget(w, qobject_cast<QLineEdit *>(w) ? 1 : 0);
    m_campos->addRow(rotulo, linha);
    // The form sets no buddy when the field is a nested layout, so the first control is made the
    // target of a label shortcut here.
    if (auto *r = qobject_cast<QLabel *>(m_campos->labelForField(linha))) r->setBuddy(controles.front());
}

QLineEdit *TPainelCadastro::adicionarCampo(const QString &nome, const QString &rotulo, const QString &campo, int maximo,
                                           const QList<QWidget *> &extras)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(nome);
    if (maximo > 0) edit->setMaxLength(maximo);
    vincular(edit, campo);
    adicionarLinha(rotulo, QList<QWidget *>{edit} + extras);
    return edit;
}

QGroupBox *TPainelCadastro::agruparLinhas(const QString &nome, const QString &legenda, const QList<QWidget *> &controles)
{
    auto *grupo = new QGroupBox(legenda, this);
    grupo->setObjectName(nome);
    auto *linhas = new QFormLayout(grupo);
    int lugar = -1;
    for (QWidget *controle : controles) {
        for (int i = 0; i < m_campos->rowCount(); ++i) {
            QLayoutItem *campo = m_campos->itemAt(i, QFormLayout::FieldRole);
            // A row matches when its field is the control itself or a nested layout holding it. A
            // second control of a row already moved finds no match and is skipped.
            if (!campo || (campo->widget() != controle && !(campo->layout() && campo->layout()->indexOf(controle) >= 0))) continue;
            // The box goes where the first row found was. With rows 0 to 4 and controls from rows
            // 1 and 2, lugar stays 1 and rows 3 and 4 end up after the box. This holds only if the
            // controls come in row order, since taking an earlier row would shift the index.
            if (lugar < 0) lugar = i;
            // takeRow hands the row over without destroying its widgets, which removeRow would do.
            const QFormLayout::TakeRowResult linha = m_campos->takeRow(i);
            QWidget *rotulo = linha.labelItem ? linha.labelItem->widget() : nullptr;
            if (QWidget *w = linha.fieldItem->widget()) rotulo ? linhas->addRow(rotulo, w) : linhas->addRow(w);
            else if (QLayout *l = linha.fieldItem->layout()) rotulo ? linhas->addRow(rotulo, l) : linhas->addRow(l);
            // The item only wraps the label, so deleting it leaves the label widget alive in its
            // new row.
            delete linha.labelItem;
            if (!linha.fieldItem->layout()) delete linha.fieldItem;   // a layout item is the layout itself, now in the box
            break;
        }
    }
    m_campos->insertRow(lugar < 0 ? m_campos->rowCount() : lugar, grupo);
    return grupo;
}

QWidget *TPainelCadastro::vincular(QWidget *controle, const QString &campo)
{
    // The pair is recorded even when a source is already set, so that a later definirFonte reaches
    // this control too.
    m_vinculos.emplace_back(controle, campo);
    if (m_fonte) VincularCampo(controle, m_fonte, campo);
    return controle;
}

QToolButton *TPainelCadastro::criarBotaoLista(const QString &nome, const QString &dica)
{
    auto *b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    b->setEnabled(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit *TPainelCadastro::criarDescricao(const QString &nome)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

void TPainelCadastro::definirFonte(TFonteDados *fonte)
{
    m_fonte = fonte;
    if (!fonte) return;
    // The recorded pointers turn null when a control is destroyed, and such entries are passed
    // over.
    for (auto &[controle, campo] : m_vinculos)
        if (controle) VincularCampo(controle, fonte, campo);
}
