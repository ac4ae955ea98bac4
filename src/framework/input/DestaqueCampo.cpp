#include "framework/input/DestaqueCampo.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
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
} // namespace

void AplicarAparenciaDestaque(QWidget *controle) { Aparencia(controle, CorFundoDestaque, Qt::white, true); }
void AplicarAparenciaNormal(QWidget *controle) { Aparencia(controle, Qt::white, Qt::black, false); }

bool DestacadoCampo(const QWidget *controle)
{
    return controle && controle->palette().color(QPalette::Base) == CorFundoDestaque && controle->font().bold();
}

void DestacarCampo(QWidget *controle)
{
    if (controle && CampoEntrada(controle)) AplicarAparenciaDestaque(controle);
}

void RestaurarCorCampo(QWidget *controle)
{
    if (!controle || !CampoEntrada(controle)) return;
    if (qobject_cast<QLineEdit *>(controle) && !controle->isEnabled()) return;
    AplicarAparenciaNormal(controle);
}

void EntrarCampoCNPJ(QWidget *controle) { DestacarCampo(controle); }
