#include "framework/input/VinculoCampo.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/Campo.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/input/DataEmBranco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

// Dates before this one (the system's empty-date markers included) show as a blank.
const QDate kMenorData(1899, 12, 30);

class Carregando {
public:
    explicit Carregando(bool &f) : m_f(f), m_antes(f) { m_f = true; }
    ~Carregando() { m_f = m_antes; }

private:
    bool &m_f;
    bool m_antes;
};

bool ehEntradaDoUsuario(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

} // namespace

TVinculoCampo::TVinculoCampo(QWidget *controle, TFonteDados *fonte, QString nomeCampo)
    : QObject(controle), m_controle(controle), m_fonte(fonte), m_nomeCampo(std::move(nomeCampo))
{
    setObjectName(QStringLiteral("zv_vinculo_campo"));
    connect(fonte, &TFonteDados::dadosMudaram, this, [this](TCampo *c) {
        if (m_iniciandoEdicao) return;
        if (!c || c == campo()) carregar();
    });
    connect(fonte, &TFonteDados::estadoMudou, this, [this] {
        atualizarSomenteLeitura();
        if (m_iniciandoEdicao) return;
        if (m_fonte && m_fonte->dataSet() && !m_fonte->dataSet()->editando()) carregar();
    });
    connect(fonte, &TFonteDados::atualizarRegistro, this, [this] { gravarNoCampo(); });

    if (auto *e = qobject_cast<QLineEdit *>(controle)) {
        m_maximo = e->maxLength();
        connect(e, &QLineEdit::textEdited, this, [this] { aoDigitar(); });
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(controle)) {
        connect(p, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_carregando) aoDigitar();
        });
    } else if (auto *cb = qobject_cast<QComboBox *>(controle)) {
        connect(cb, &QComboBox::activated, this, [this] { aoEscolher(); });
        if (cb->lineEdit()) {
            connect(cb->lineEdit(), &QLineEdit::textEdited, this, [this] { aoDigitar(); });
            cb->lineEdit()->installEventFilter(this);
        }
    } else if (auto *ck = qobject_cast<QCheckBox *>(controle)) {
        connect(ck, &QCheckBox::clicked, this, [this] { aoEscolher(); });
    } else if (auto *d = qobject_cast<QDateEdit *>(controle)) {
        d->setMinimumDate(kMenorData);
        if (d->specialValueText().isEmpty()) d->setSpecialValueText(QStringLiteral(" "));
        TabSaiDaDataEmBranco(d);
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!m_carregando) aoEscolher();
        });
    }
    controle->installEventFilter(this);
    carregar();
    atualizarSomenteLeitura();
}

TCampo *TVinculoCampo::campo() const
{
    if (!m_fonte || !m_fonte->dataSet()) return nullptr;
    return m_fonte->dataSet()->localizarCampo(m_nomeCampo);
}

void TVinculoCampo::definirValoresMarcacao(const QVariant &marcado, const QVariant &desmarcado)
{
    m_marcado = marcado;
    m_desmarcado = desmarcado;
    carregar();
}

QVariant TVinculoCampo::valorMarcacao(bool marcado) const
{
    const QVariant &v = marcado ? m_marcado : m_desmarcado;
    if (v.isValid()) return v;
    TCampo *c = campo();
    if (c && c->tipo() == TipoCampo::Logico) return marcado;
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

QVariant TVinculoCampo::valorDoControle() const
{
    QWidget *w = m_controle;
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) return p->toPlainText();
    if (auto *cb = qobject_cast<QComboBox *>(w)) {
        const int i = cb->currentIndex();
        if (cb->isEditable() && (i < 0 || cb->itemText(i) != cb->currentText())) return cb->currentText();
        if (i >= 0 && cb->itemData(i).isValid()) return cb->itemData(i);
        return cb->currentText();
    }
    if (auto *ck = qobject_cast<QCheckBox *>(w)) return valorMarcacao(ck->isChecked());
    if (auto *d = qobject_cast<QDateEdit *>(w)) {
        if (d->date() <= d->minimumDate()) return {};
        return d->date();
    }
    return {};
}

void TVinculoCampo::carregar()
{
    QWidget *w = m_controle;
    if (!w) return;
    Carregando guarda(m_carregando);
    TCampo *c = campo();
    if (c) c->definirControle(w);
    m_pendente = false;
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // the field's size, within the limit the window gave the control
        e->setMaxLength(std::min(c && c->ehTexto() && c->tamanho() > 0 ? c->tamanho() : 32767, m_maximo));
        e->setText(!c ? QString() : (e->hasFocus() ? c->texto() : c->textoExibicao()));
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        const QString t = c ? c->texto() : QString();
        if (p->toPlainText() != t) p->setPlainText(t);
    } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
        int achado = -1;
        if (c && !c->nulo()) {
            const QVariant v = c->valor();
            for (int i = 0; i < cb->count() && achado < 0; ++i)
                if (cb->itemData(i).isValid() && (ValoresIguais(cb->itemData(i), v) || cb->itemData(i).toString() == c->texto())) achado = i;
            if (achado < 0) achado = cb->findText(c->texto());
        }
        cb->setCurrentIndex(achado);
        if (cb->isEditable() && achado < 0) cb->setEditText(c ? c->texto() : QString());
    } else if (auto *ck = qobject_cast<QCheckBox *>(w)) {
        bool marcado = false;
        if (c && !c->nulo()) {
            try {
                marcado = ValoresIguais(c->valor(), c->converter(valorMarcacao(true)));
            } catch (const ErroDataSet &) {
                marcado = false;
            }
        }
        ck->setChecked(marcado);
    } else if (auto *d = qobject_cast<QDateEdit *>(w)) {
        if (!c || c->nulo() || c->data() <= kMenorData) d->setDate(d->minimumDate());
        else d->setDate(c->data());
    }
}

void TVinculoCampo::atualizarSomenteLeitura()
{
    QWidget *w = m_controle;
    if (!w) return;
    TCampo *c = campo();
    const bool pode = !m_somenteLeituraForcada && m_fonte && c && m_fonte->podeEditar() && !c->somenteLeitura() && !c->calculado();
    m_somenteLeitura = !pode;
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->setReadOnly(!pode);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) p->setReadOnly(!pode);
    else if (auto *d = qobject_cast<QDateEdit *>(w)) d->setReadOnly(!pode);
    else if (auto *cb = qobject_cast<QComboBox *>(w)) {
        if (cb->lineEdit()) cb->lineEdit()->setReadOnly(!pode);
    }
}

void TVinculoCampo::definirSomenteLeitura(bool somenteLeitura)
{
    m_somenteLeituraForcada = somenteLeitura;
    atualizarSomenteLeitura();
}

bool TVinculoCampo::comecarEdicao()
{
    TCampo *c = campo();
    if (m_somenteLeituraForcada || !m_fonte || !c || c->somenteLeitura() || c->calculado()) return false;
    TDataSet *ds = m_fonte->dataSet();
    if (ds->editando()) return true;
    Carregando guarda(m_iniciandoEdicao);
    try {
        return m_fonte->prepararEdicao();
    } catch (const Abortar &) {
        return false;
    } catch (const std::exception &e) {
        TratarExcecaoAplicacao(e);
        return false;
    }
}

void TVinculoCampo::aoDigitar()
{
    if (m_carregando) return;
    if (!comecarEdicao()) {
        carregar();
        return;
    }
    m_pendente = true;
}

void TVinculoCampo::aoEscolher()
{
    aoDigitar();
    if (m_pendente) gravarComAviso(); // a choice is written at once
}

void TVinculoCampo::gravarNoCampo()
{
    if (!m_pendente) return;
    TCampo *c = campo();
    if (!c || !c->dataSet()->editando()) {
        m_pendente = false;
        return;
    }
    const QVariant v = valorDoControle();
    if (v.metaType().id() == QMetaType::QString) c->definirTexto(v.toString());
    else c->definirValor(v);
    m_pendente = false;
}

void TVinculoCampo::gravarComAviso()
{
    try {
        gravarNoCampo();
    } catch (const Abortar &) {
        carregar();
    } catch (const std::exception &e) {
        carregar();
        TratarExcecaoAplicacao(e);
    }
}

bool TVinculoCampo::eventFilter(QObject *objeto, QEvent *evento)
{
    QWidget *w = m_controle;
    if (w && m_somenteLeitura && ehEntradaDoUsuario(evento->type()) && (qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w))) {
        // read-only without greying out: keys that move the focus still pass
        if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) return false;
        }
        return true;
    }
    if (evento->type() == QEvent::FocusOut && (objeto == w || (w && objeto->parent() == w))) {
        if (m_pendente) gravarComAviso();
        if (!m_pendente && qobject_cast<QLineEdit *>(w)) {
            TCampo *c = campo();
            Carregando guarda(m_carregando);
            static_cast<QLineEdit *>(w)->setText(c ? c->textoExibicao() : QString());
        }
    } else if (evento->type() == QEvent::FocusIn && objeto == w && !m_pendente) {
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            TCampo *c = campo();
            Carregando guarda(m_carregando);
            e->setText(c ? c->texto() : QString());
        }
    }
    return QObject::eventFilter(objeto, evento);
}

TVinculoCampo *VincularCampo(QWidget *controle, TFonteDados *fonte, const QString &nomeCampo)
{
    if (!controle || !fonte) return nullptr;
    delete VinculoDoControle(controle);
    return new TVinculoCampo(controle, fonte, nomeCampo);
}

TVinculoCampo *VinculoDoControle(QWidget *controle)
{
    return controle ? controle->findChild<TVinculoCampo *>(QStringLiteral("zv_vinculo_campo"), Qt::FindDirectChildrenOnly) : nullptr;
}
