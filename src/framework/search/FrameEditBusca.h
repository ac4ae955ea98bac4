#pragma once
// "Busca Rápida": a quick-search box that turns the typed text into a filter over several
// fields of a list (the typed text at the start of any of them).
#include "framework/db/FiltroSQL.h"

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class TCampo;

class TFrameEditBusca : public QFrame {
    Q_OBJECT
public:
    explicit TFrameEditBusca(QWidget *pai = nullptr);

    QLabel *Label1 = nullptr;
    QFrame *Shape1 = nullptr;
    QLineEdit *EditBusca = nullptr;

    QString TextoBusca() const { return m_texto; }
    // " and ( 1 <> 1 or <field> like :n ... )" with one condition per field (numbers with
    // two decimals and grouping, dates dd/mm/yyyy, date-times dd/mm/yyyy hh:mi:ss, anything else
    // as text), the typed text plus "%" bound once per field from primeiroParametro on;
    // empty when nothing was typed.
    TFiltroSQL GerarFiltro(const QList<TCampo *> &campos, int primeiroParametro = 0) const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void mostrarMarcador();
    QString m_texto;
};
