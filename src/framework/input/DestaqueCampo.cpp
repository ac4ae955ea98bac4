/*
 * Paints the input field in use with the highlight and puts the window's previous one back to
 * normal. A static map holds, for each window, a weak pointer to its highlighted field, so a
 * destroyed field reads as null. DestacarCampo paints and then records; recording restores the
 * field that held the entry before. DeixarDestaqueForaDoFoco reaches the same end from the focus
 * side, taking the entry out itself.
 */
#include "framework/input/DestaqueCampo.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {
bool CampoEntrada(const QWidget *c)
{
    return qobject_cast<const QLineEdit *>(c) || qobject_cast<const QComboBox *>(c)
           || qobject_cast<const QPlainTextEdit *>(c) || qobject_cast<const QTextEdit *>(c)
           || qobject_cast<const QAbstractSpinBox *>(c);
}

void Aparencia(QWidget *controle, const QColor &fundo, const QColor &fonte, bool negrito)
{
    QPalette p = controle->palette();
    for (auto papel : {QPalette::Base, QPalette::Button}) p.setColor(papel, fundo);
    for (auto papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) p.setColor(papel, fonte);
    controle->setPalette(p);
    QFont f = controle->font();
    f.setBold(negrito);
    controle->setFont(f);
}

// The highlighted field of each window: one at a time.
QHash<const QWidget *, QPointer<QWidget>> &DestaquesPorJanela()
{
    static QHash<const QWidget *, QPointer<QWidget>> destaques;
    return destaques;
}

// Drops the window's entry only when it names this control or one already destroyed; an entry held
// by another field stays.
void EsquecerDestaque(QWidget *controle)
{
    auto &destaques = DestaquesPorJanela();
    const auto i = destaques.find(controle->window());
    if (i != destaques.end() && (i.value() == controle || !i.value())) destaques.erase(i);
}

void GuardarDestaque(QWidget *controle)
{
    auto &destaques = DestaquesPorJanela();
    if (destaques.size() > 64) destaques.removeIf([](const auto &par) { return !par.value(); });   // windows gone
    const QPointer<QWidget> deixado = destaques.value(controle->window());
    // Stored before the previous field is restored: RestaurarCorCampo calls EsquecerDestaque,
    // which would erase an entry still naming that field.
    destaques[controle->window()] = controle;
    if (deixado && deixado != controle) RestaurarCorCampo(deixado);   // the entry stays the new field's
}
} // namespace

void AplicarAparenciaDestaque(QWidget *controle) { Aparencia(controle, CorFundoDestaque, Qt::white, true); }
void AplicarAparenciaNormal(QWidget *controle) { Aparencia(controle, Qt::white, Qt::black, false); }

bool DestacadoCampo(const QWidget *controle)
{
    // Judged by the look itself, blue base and bold font together, not by the map.
    return controle && controle->palette().color(QPalette::Base) == CorFundoDestaque && controle->font().bold();
}

void DestacarCampo(QWidget *controle)
{
    if (!controle || !CampoEntrada(controle)) return;
    AplicarAparenciaDestaque(controle);
    GuardarDestaque(controle);
}

void RestaurarCorCampo(QWidget *controle)
{
    if (!controle || !CampoEntrada(controle)) return;
    // Comes before the test for a disabled edit, so that such an edit leaves the map although its
    // look is kept.
    EsquecerDestaque(controle);
    if (qobject_cast<QLineEdit *>(controle) && !controle->isEnabled()) return;
    AplicarAparenciaNormal(controle);
}

void DeixarDestaqueForaDoFoco(QWidget *foco)
{
    if (!foco) return;
    auto &destaques = DestaquesPorJanela();
    const auto i = destaques.find(foco->window());
    if (i == destaques.end()) return;
    QWidget *destacado = i.value().data();
    // A box and the edit inside it count as one field, whichever of the two holds the focus.
    if (destacado && (destacado == foco || destacado->isAncestorOf(foco) || foco->isAncestorOf(destacado))) return;
    destaques.erase(i);
    if (destacado) RestaurarCorCampo(destacado);
}

QWidget *CampoDestacadoJanela(const QWidget *janela)
{
    return janela ? DestaquesPorJanela().value(janela->window()).data() : nullptr;
}

void EntrarCampoCNPJ(QWidget *controle) { DestacarCampo(controle); }
