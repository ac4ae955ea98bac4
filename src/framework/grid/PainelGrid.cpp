/*
 * Ties a row of edit controls to the fields of a grid's dataset, saving typed values and loading
 * stored ones. Leaving the key control goes through eventFilter to VerificarRegistroExistente,
 * which can load or delete the row found; Enter in the last control goes through Gravar to
 * gravarLinha. Both paths find the row by its typed key, which moves the dataset's current row.
 * Totals stay right by taking a row off before it changes and adding it back afterwards, with
 * m_subtraido marking a row that is still off.
 */
#include "framework/grid/PainelGrid.h"

#include "framework/data/Campo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/data/DataSet.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/data/ErroDataSet.h"
#include "framework/core/Excecao.h"
#include "framework/input/RotinaFoco.h"
#include "framework/data/FonteDados.h"
#include "framework/grid/GradeDados.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/input/RotinaTecla.h"
#include "framework/core/SinaisConectados.h"
#include "framework/input/TextoControle.h"
#include "framework/text/TextoParaValor.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/text/TratamentoTexto.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace {
const QString MensagemData = QStringLiteral("Informe uma data válida no formato DD/MM/YYYY");

// The control's text into the field by the field's kind.
void CopiarParaCampo(QWidget *controle, TCampo &campo)
{
    // Text is cut to the field's size: "ABCDEFG" in a field of size 5 is stored as "ABCDE". A size
    // of 0 means no cut.
    const QString texto = TextoControle(controle);
    switch (campo.tipo()) {
    case TipoCampo::Texto: campo.definirTexto(campo.tamanho() > 0 ? texto.left(campo.tamanho()) : texto); break;
    case TipoCampo::Inteiro:
    case TipoCampo::Grande: {
        bool ok = false;
        // Spaces around the number are accepted, but an empty text does not convert, so a blank
        // integer control raises and stops the save.
        const qlonglong v = texto.trimmed().toLongLong(&ok);
        if (!ok) throw Excecao(QStringLiteral("'%1' is not a valid integer value").arg(texto));
        campo.definirValor(v);
        break;
    }
    case TipoCampo::Decimal:
    case TipoCampo::Real: campo.definirValor(QVariant::fromValue(TextoParaValor(texto))); break;
    case TipoCampo::Data:
    case TipoCampo::DataHora:
        // The year needs its four digits: 01/02/24 leaves six and is refused here, 01/02/2024
        // leaves eight. The error carries the field so that Gravar can put the focus back on its
        // control.
        if (ApenasNumeros(texto).size() < 8) throw ErroDataSet(MensagemData, &campo);
        try {
            campo.definirTexto(texto);
        } catch (const Excecao &) {
            throw ErroDataSet(MensagemData, &campo);
        }
        break;
    default: break;
    }
}
} // namespace

TPainelGRID::TPainelGRID(QTableView *grade) : QObject(grade), DataSource(FonteDaGrade(grade)), Grid(grade)
{
    setObjectName(QStringLiteral("PainelGRID"));
    // The double click is taken only if nothing is connected to it yet, so a window that wants its
    // own must connect before creating the panel.
    if (!SinalConectado(grade, SIGNAL(doubleClicked(QModelIndex))))
        connect(grade, &QAbstractItemView::doubleClicked, this, [this] { EditarRegistro(); });
}

void TPainelGRID::AdicionarCampo(TCampo *campo, QWidget *controle, int tipo, bool manter)
{
    // Held by unique_ptr so that CampoUltimo keeps pointing at its entry when the vector grows.
    Campos.push_back(std::make_unique<TPainelCampo>(TPainelCampo{controle, campo, tipo, manter}));
    TPainelCampo *p = Campos.back().get();
    if (tipo == pcChave) {
        ++QtdeChaves;
        // With a lookup set, the first key's exit is left to DefinirLookup's filter; that is why
        // the lookup has to be defined before the key fields. Later key parts get no exit check of
        // their own.
        if (QtdeChaves == 1 && !Lookup && controle) {
            m_saidaChave = controle;
            controle->installEventFilter(this);
        }
    } else if (tipo == pcUltimo) {
        CampoUltimo = p;
        // A control that already has a key routine keeps it, and then Enter there does not save
        // through the panel.
        if (controle && !RotinaTeclaInstalada(controle))
            InstalarRotinaTecla(controle, [this](QChar &t) {
                if (t != QChar(Tecla::Enter)) return;
                // The key is consumed before saving, so the control does not also receive the
                // Enter.
                t = QChar();
                Gravar();
            });
    }
}

void TPainelGRID::DefinirLookup(TCriadorLookup *lookup)
{
    Lookup = lookup;
    if (!lookup || !lookup->Controle || !lookup->TrataSaida()) return;   // a window's own exit stays in charge
    lookup->EntregarSaida();
    m_saidaLookup = lookup->Controle;
    m_saidaLookup->installEventFilter(this);
}

bool TPainelGRID::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut && FocoInterno(evento)) {
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && w->isVisible() && PerguntarAoSairDaChave && (w == m_saidaChave || w == m_saidaLookup)) {
            // Errors are dealt with here because an exception must not travel through Qt's event
            // delivery. A failed lookup also empties the code control, while a plain key control
            // keeps its text.
            try {
                RestaurarCorCampo(w);
                if (w == m_saidaChave) {
                    if (!TextoControle(w).isEmpty()) VerificarRegistroExistente();
                } else if (!TextoControle(w).isEmpty() && Lookup->Pesquisar(w)) {
                    VerificarRegistroExistente();
                }
            } catch (const Abortar &) {
            } catch (const std::exception &e) {
                if (w == m_saidaLookup) DefinirTextoControle(w, QString());
                MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            }
        }
    }
    return QObject::eventFilter(objeto, evento);
}

// Names and values are matched by position in localizarChave, so a key part needs a field for both
// lists to line up.
QStringList TPainelGRID::NomesChave() const
{
    QStringList n;
    for (const auto &c : Campos)
        if (c->Tipo == pcChave && c->Campo) n << c->Campo->nome();
    return n;
}

QStringList TPainelGRID::ValoresChave() const
{
    QStringList v;
    for (const auto &c : Campos)
        if (c->Tipo == pcChave) v << (qobject_cast<QLineEdit *>(c->Controle) ? TextoControle(c->Controle) : QString());
    return v;
}

QWidget *TPainelGRID::primeiraChave() const
{
    for (const auto &c : Campos)
        if (c->Tipo == pcChave) return c->Controle;
    return nullptr;
}

QWidget *TPainelGRID::controleDoCampo(const TCampo *campo) const
{
    for (const auto &c : Campos)
        if (c->Campo == campo) return c->Controle;
    return nullptr;
}

bool TPainelGRID::localizarChave()
{
    TDataSet *ds = DataSource ? DataSource->dataSet() : nullptr;
    // Without key fields there is nothing to search by, so the save always appends.
    if (!ds || !ds->ativo() || ds->vazio() || QtdeChaves == 0) return false;
    QVariantList valores;
    for (const QString &v : ValoresChave()) valores << v;
    return ds->localizar(NomesChave(), valores);
}

void TPainelGRID::notificar()
{
    if (OnTotalizar) OnTotalizar(TCatalogoCampo(Totais));
}

QString TPainelGRID::VerificarRegistroExistente()
{
    if (Lookup && Lookup->Controle && ApenasNumeros(Lookup->Controle->text()).isEmpty()) return {};
    TDataSet *ds = DataSource ? DataSource->dataSet() : nullptr;
    // A dataset already in edit is left alone: searching would move its current row in the middle
    // of the change.
    if (!ds || ds->editando() || !localizarChave()) return {};
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        // The row is loaded into the controls but not put into edit; the later save finds it again
        // by its key.
        CarregarRegistro();
        return resposta;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        // The totals come off while the row is still the current one, since after the deletion
        // another row may be. If the deletion fails, they are put back and the error goes on to
        // the caller.
        Totais.SubtrairRegistro();
        try {
            ds->excluir();
        } catch (...) {
            Totais.SomarRegistro();
            throw;
        }
        notificar();
    }
    Limpar();
    return resposta;
}

// Missing keys and AntesGravar's refusal come before this save changes the dataset. The row is
// then updated or appended, and the panel is emptied for the next one only once the post has
// succeeded.
void TPainelGRID::gravarLinha()
{
    TDataSet *ds = DataSource ? DataSource->dataSet() : nullptr;
    if (!ds || !ds->ativo()) return;
    for (const auto &c : Campos)
        if (c->Tipo == pcChave && TextoControle(c->Controle).isEmpty())
            throw ErroDataSet(QStringLiteral("Informe o valor do campo : ") + (c->Campo ? c->Campo->rotulo() : QString()), c->Campo);
    if (AntesGravar) AntesGravar();
    // a row an earlier save left in edit goes back to what it was
    if (ds->editando()) {
        ds->cancelar();
        if (m_subtraido) Totais.SomarRegistro();
        m_subtraido = false;
    }
    if (localizarChave()) {
        ds->editar();
        // Taken off with the old values, before the controls overwrite them. With a sum of 100 and
        // a row going from 30 to 50, the sum drops to 70 and ends at 120 after the post.
        Totais.SubtrairRegistro();
        m_subtraido = true;
    } else {
        ds->acrescentar();
    }
    for (const auto &c : Campos)
        if (c->Campo && c->Controle) CopiarParaCampo(c->Controle, *c->Campo);
    ds->gravar();
    m_subtraido = false;
    Totais.SomarRegistro();
    notificar();
    Limpar();
    if (QWidget *k = primeiraChave()) k->setFocus(Qt::OtherFocusReason);
}

void TPainelGRID::Gravar()
{
    TDataSet *ds = DataSource ? DataSource->dataSet() : nullptr;
    try {
        // Abortar ends the save silently, so AntesGravar can raise it when it has already told the
        // user why.
        gravarLinha();
    } catch (const Abortar &) {
    } catch (const ErroDataSet &e) {
        if (ds && ds->editando()) {
            // Cancel first, so that the totals add back the row's restored values and not the
            // rejected ones. An appended row was never subtracted, so m_subtraido keeps it from
            // being added.
            ds->cancelar();
            if (m_subtraido) Totais.SomarRegistro();
            m_subtraido = false;
        }
        if (QWidget *w = controleDoCampo(e.campo())) w->setFocus(Qt::OtherFocusReason);
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        // The dataset may still be in edit here, for instance after an integer that does not
        // convert; the next gravarLinha cancels that edit and restores the totals.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TPainelGRID::CarregarRegistro()
{
    for (const auto &c : Campos) {
        if (!c->Campo || !c->Controle) continue;
        const QString texto = c->Campo->texto();
        if (auto *combo = qobject_cast<QComboBox *>(c->Controle)) {
            // Items are compared by their first characters: in a field of size 1, "A" selects the
            // item "A - Ativo". Without a match the combo is left with no selection.
            const int n = c->Campo->tamanho() > 0 ? c->Campo->tamanho() : int(texto.size());
            int escolhido = -1;
            for (int i = 0; i < combo->count() && escolhido < 0; ++i)
                if (combo->itemText(i).left(n) == texto) escolhido = i;
            combo->setCurrentIndex(escolhido);
        } else {
            DefinirTextoControle(c->Controle, texto);
        }
    }
}

// Combo boxes keep their selection even when Manter is off; just line edits and plain text edits
// are emptied.
void TPainelGRID::Limpar()
{
    for (const auto &c : Campos)
        if (!c->Manter) {
            if (auto *e = qobject_cast<QLineEdit *>(c->Controle)) e->clear();
            else if (auto *m = qobject_cast<QPlainTextEdit *>(c->Controle)) m->clear();
        }
}

void TPainelGRID::EditarRegistro()
{
    QWidget *primeira = primeiraChave();
    TDataSet *ds = DataSource ? DataSource->dataSet() : nullptr;
    if (!primeira || !primeira->isEnabled() || !ds || !ds->ativo() || ds->vazio()) return;
    QWidget *ultimaComSaida = nullptr;
    for (const auto &c : Campos) {
        if (c->Tipo != pcChave || !c->Campo) continue;
        DefinirTextoControle(c->Controle, c->Campo->texto());
        CodigoMemorizado.clear();
        if (c->Controle == m_saidaChave || c->Controle == m_saidaLookup) ultimaComSaida = c->Controle;
    }
    if (!ultimaComSaida) ultimaComSaida = primeira;
    // The check is not called directly: focus goes to the key control whose exit is filtered and
    // then on to the next one, and that focus loss makes eventFilter run it.
    ultimaComSaida->setFocus(Qt::OtherFocusReason);
    FocarProximoControle(ultimaComSaida->window());
}
