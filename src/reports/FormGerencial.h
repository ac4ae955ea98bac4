#pragma once
// The management panel (menu key formgerencial): accumulated sales, sales commission, stock
// position and the basket technical sheet in four tabs. Each "&Imprimir" checks its tab, asks
// the server for the report reader's address (f_retornar_url_jasperreader) and starts the
// reader with it. Both periods open on the server's month. Esc asks before closing.
#include "framework/forms/FormBase.h"

#include <QHash>
#include <QPair>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QGridLayout;
class QWidget;

class TFormGerencial : public TFormBase {
    Q_OBJECT
public:
    explicit TFormGerencial(QWidget *pai = nullptr);

    // The describe (kind 1) or list (kind 2) SELECT of a code edit of the panel; empty for
    // any other control.
    QString ObterSQLPesquisa(QWidget *edit, int tipo) const;
    // A code edit and its description by object name ("EditEmpVenAcum", "EditEmpDesVenAcum").
    QLineEdit *Edit(const QString &nome) const;

    void bbImprVenAcumClick();
    void bbImprComissClick();
    void bbImprPosEstClick();
    void bbImprFichaTecClick();

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormShow(QObject *sender) override;

    QLabel *Panel5;
    QTabWidget *PageControl, *PageVendas, *PageEstoque;
    QDateEdit *D1VenAcum, *D2VenAcum, *D1Comiss, *D2Comiss;
    QComboBox *cbAprVenAcum, *cbClassifVenAcum, *CBAprComiss;
    QPushButton *bbImprVenAcum, *bbImprComiss, *bbImprPosEst, *bbImprFichaTec;

private:
    QLineEdit *trio(QWidget *aba, QGridLayout *grade, const QString &rotulo, const QString &prefixo, const QString &sufixo,
                    const QPair<QString, QString> &sql);
    void imprimir(const struct TPedidoGerencial &pedido);
    QHash<QWidget *, QPair<QString, QString>> m_sql;
    bool m_mesLido = false;
};
