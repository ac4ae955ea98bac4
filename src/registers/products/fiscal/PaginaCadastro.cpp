/*
 * Builds a form page row by row, in the order of the calls. Each field method creates a control,
 * names it, binds it through the shared panel when it has a column, and adds it to the form that
 * m_atual points to. grupo moves that pointer between the page and a titled box, so it must be
 * called before the rows it is to hold.
 */
#include "registers/products/fiscal/PaginaCadastro.h"

#include "framework/crud/PainelCadastro.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

TPaginaCadastro::TPaginaCadastro(TPainelCadastro *painel, QWidget *pai) : QWidget(pai), m_painel(painel)
{
    auto *layout = new QVBoxLayout(this);
    m_pagina = new QFormLayout;
    layout->addLayout(m_pagina);
    layout->addStretch(1);
    m_atual = m_pagina;
}

void TPaginaCadastro::grupo(const QString &titulo, bool aoLado)
{
    // Decided before m_atual changes below. Groups A, then B with aoLado, share one band; after an
    // empty title m_faixaGrupos is null, so a group with aoLado starts a new band.
    const bool faixa = aoLado && m_faixaGrupos && m_atual != m_pagina;
    if (titulo.isEmpty()) {
        m_atual = m_pagina;
        m_faixaGrupos = nullptr;
        return;
    }
    auto *g = new QGroupBox(titulo, this);
    m_atual = new QFormLayout(g);
    if (!faixa) {
        m_faixaGrupos = new QHBoxLayout;
        m_faixaGrupos->setContentsMargins(0, 0, 0, 0);
        m_pagina->addRow(m_faixaGrupos);
    }
    m_faixaGrupos->addWidget(g);
}

void TPaginaCadastro::linha(const QString &rotulo, const QList<QWidget *> &controles)
{
    // A lone control is added directly, which makes it the buddy of its label; a row given as a
    // layout gets no buddy.
    if (controles.size() == 1) {
        m_atual->addRow(rotulo, controles.front());
        return;
    }
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    // Line edits share the spare width, while buttons and other controls keep their natural size.
    for (QWidget *w : controles) l->addWidget(w, qobject_cast<QLineEdit *>(w) ? 1 : 0);
    m_atual->addRow(rotulo, l);
}

QLineEdit *TPaginaCadastro::texto(const QString &nome, const QString &rotulo, const QString &campo, int maximo)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(nome);
    // Zero or a negative maximum leaves Qt's default length in place.
    if (maximo > 0) e->setMaxLength(maximo);
    m_painel->vincular(e, campo);
    linha(rotulo, {e});
    TCompCtrl::Create(e)->MaiusculasSemAcento();
    return e;
}

QLineEdit *TPaginaCadastro::numero(const QString &nome, const QString &rotulo, const QString &campo, int maximo)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(nome);
    if (maximo > 0) e->setMaxLength(maximo);
    m_painel->vincular(e, campo);
    linha(rotulo, {e});
    TCompCtrl::Create(e)->SomenteNumeros();
    return e;
}

QLineEdit *TPaginaCadastro::valor(const QString &nome, const QString &rotulo, const QString &campo)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(nome);
    m_painel->vincular(e, campo);
    linha(rotulo, {e});
    TCompCtrl::Create(e)->SomenteValorDecimal();
    return e;
}

QComboBox *TPaginaCadastro::opcoes(const QString &nome, const QString &rotulo, const QString &campo, const TOpcoesCombo &opcoes)
{
    auto *c = new QComboBox(this);
    c->setObjectName(nome);
    // The caption is what the user sees; the value travels with it as the item's data.
    for (const auto &[texto, valor] : opcoes) c->addItem(texto, valor);
    m_painel->vincular(c, campo);
    linha(rotulo, {c});
    return c;
}

QCheckBox *TPaginaCadastro::marcacao(const QString &nome, const QString &rotulo, const QString &campo)
{
    auto *c = new QCheckBox(rotulo, this);
    c->setObjectName(nome);
    if (!campo.isEmpty()) m_painel->vincular(c, campo);
    // The caption already sits on the box itself, so the label column stays empty.
    m_atual->addRow(QString(), c);
    return c;
}

QPlainTextEdit *TPaginaCadastro::memo(const QString &nome, const QString &rotulo, const QString &campo)
{
    auto *m = new QPlainTextEdit(this);
    m->setObjectName(nome);
    // Tab moves to the next control instead of typing a tab character into the text.
    m->setTabChangesFocus(true);
    m_painel->vincular(m, campo);
    linha(rotulo, {m});
    return m;
}

TCampoCodigo TPaginaCadastro::codigo(const QString &nome, const QString &rotulo, const QString &campo, int maximo, const QString &botao,
                                     const QStringList &descricoes, TEventoSQLLookup provedor, bool somenteNumeros)
{
    TCampoCodigo r;
    r.codigo = new QLineEdit(this);
    r.codigo->setObjectName(nome);
    if (maximo > 0) r.codigo->setMaxLength(maximo);
    if (!campo.isEmpty()) m_painel->vincular(r.codigo, campo);
    r.botao = m_painel->criarBotaoLista(botao, QStringLiteral("Listagem"));
    // The panel creates the button and the descriptions; reparenting makes this page their Qt
    // parent, so they are deleted with it.
    r.botao->setParent(this);
    // List order is screen order: code, button, then the descriptions.
    QList<QWidget *> linhaControles{r.codigo, r.botao};
    QList<QWidget *> descricoesLookup;
    for (const QString &d : descricoes) {
        QLineEdit *e = m_painel->criarDescricao(d);
        e->setParent(this);
        r.descricoes << e;
        linhaControles << e;
        descricoesLookup << e;
    }
    linha(rotulo, linhaControles);
    // provedor is moved into the lookup and must not be used after this line.
    r.lookup = TCriadorLookup::Create(r.codigo, descricoesLookup, r.botao, std::move(provedor));
    r.lookup->SomenteNumeros = somenteNumeros;
    return r;
}

TEventoSQLLookup ProvedorCodigo(const QString &sqlDescricao, const QString &sqlLista)
{
    // The texts are captured by value because the provider outlives this call. Another kind leaves
    // sql as the caller passed it.
    return [sqlDescricao, sqlLista](QWidget *, int tipo, QString &sql) {
        if (tipo == slDescricao) sql = sqlDescricao;
        else if (tipo == slLista) sql = sqlLista;
    };
}
