#pragma once
// A radio group bound to a one-letter field: each button stands for a value; a click writes
// the value while the record is being edited, and mostrar() ticks the button of the value the
// record holds.
#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QRadioButton;
class TFonteDados;

class TGrupoOpcoes : public QGroupBox {
public:
    TGrupoOpcoes(const QString &nome, const QString &titulo, const QList<QPair<QString, QString>> &opcoes, QWidget *pai);
    void vincular(TFonteDados *fonte, const QString &campo);
    void mostrar();
    QString valor() const;
    QRadioButton *botao(const QString &valor) const;
    std::function<void(const QString &)> aoMudar;   // after a click wrote the value

private:
    QList<QPair<QString, QRadioButton *>> m_botoes;
    TFonteDados *m_fonte = nullptr;
    QString m_campo;
};
