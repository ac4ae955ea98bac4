#pragma once
// The customers-without-sales report ("zb_cliente_sem_venda") of the report server, asked two
// ways: "Relatório Cliente Sem Venda" (menu key formrelclientesemvenda, and the start page's
// link) through the local viewer, where most customer filters take several codes ("VÁRIOS",
// sent as 0); and "Cliente Sem Vendas" (menu key formrelclisemven) on the web report page,
// one code a filter. Every code goes as a whole number, 0 when empty. A representative
// without the privilege to see others' sales finds his own code locked in "Vendedor", and the
// report always carries it in P_RCA.
#include "framework/output/RelatorioJasper.h"
#include "reports/FormBaseRelJasper.h"
#include "reports/windows/FormRelatorioParametros.h"

#include <QMap>

class QComboBox;
class QLineEdit;
class QToolButton;
class TCriadorLookup;

class TFormRelClienteSemVenda : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelClienteSemVenda(QWidget *pai = nullptr);

    // The logged representative's code when the window was opened restricted to him, else 0.
    int CodigoRestrito() const { return m_restrito; }
    TParametros Parametros() const override;

private:
    int m_restrito = 0;
};

class TFormRelCliSemVen : public TFormBaseRelJasper {
    Q_OBJECT
public:
    explicit TFormRelCliSemVen(QWidget *pai = nullptr);

    // The code edit of a parameter ("P_EMP" ... "P_AV"); nullptr for another.
    QLineEdit *EditParametro(const QString &parametro) const { return m_edits.value(parametro); }
    QToolButton *BotaoParametro(const QString &parametro) const { return m_botoes.value(parametro); }
    QComboBox *cbDia = nullptr;   // "Dias Sem Venda"
    int CodigoRestrito() const { return m_restrito; }

    // The request "&Gerar" sends.
    TRelatorioJasper Requisicao() const;
    void tbGerarClick() override;

private:
    QMap<QString, QLineEdit *> m_edits;
    QMap<QString, QToolButton *> m_botoes;
    QMap<QString, TCriadorLookup *> m_lookups;
    int m_restrito = 0;
};
