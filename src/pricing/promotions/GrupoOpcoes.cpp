/*
 * Radio buttons that edit one dataset field: a click writes the button's code to the field, and
 * mostrar() checks the button whose code equals the field's text. The field holds the choice, so
 * mostrar() must be called after the record changes.
 */
#include "pricing/promotions/GrupoOpcoes.h"

#include "framework/data/FonteDados.h"

#include <QHBoxLayout>
#include <QRadioButton>

TGrupoOpcoes::TGrupoOpcoes(const QString &nome, const QString &titulo, const QList<QPair<QString, QString>> &opcoes, QWidget *pai)
    : QGroupBox(titulo, pai)
{
    setObjectName(nome);
    auto *l = new QHBoxLayout(this);
    for (const auto &[valor, texto] : opcoes) {
        auto *b = new QRadioButton(texto, this);
        b->setObjectName(nome + QStringLiteral("_") + valor);
        l->addWidget(b);
        m_botoes << qMakePair(valor, b);
        connect(b, &QRadioButton::clicked, this, [this, v = valor] {
            TDataSet *ds = m_fonte ? m_fonte->dataSet() : nullptr;
            if (!ds || !ds->editando()) {
                // Qt has already checked the clicked button, so the stored choice is put back.
                mostrar();
                return;
            }
            ds->campo(m_campo).definirValor(v);
            if (aoMudar) aoMudar(v);
        });
    }
}

void TGrupoOpcoes::vincular(TFonteDados *fonte, const QString &campo)
{
    m_fonte = fonte;
    m_campo = campo;
}

QString TGrupoOpcoes::valor() const
{
    TDataSet *ds = m_fonte ? m_fonte->dataSet() : nullptr;
    return ds && ds->ativo() && !ds->vazio() ? ds->campo(m_campo).texto() : QString();
}

void TGrupoOpcoes::mostrar()
{
    const QString v = valor();
    for (const auto &[valorBotao, b] : m_botoes) {
        // An exclusive group refuses to uncheck its current button; with an empty or unknown value
        // the previous record's choice would stay checked.
        b->setAutoExclusive(false);
        b->setChecked(valorBotao == v);
        b->setAutoExclusive(true);
    }
}

QRadioButton *TGrupoOpcoes::botao(const QString &valor) const
{
    for (const auto &[v, b] : m_botoes)
        if (v == valor) return b;
    // Null for a code not among the options.
    return nullptr;
}
