#pragma once
// The stock-movement statement of a product in the company: period, movements with the
// balance before and after each, totals, and the print through the print manager
// ("EXTRATO_PRODUTO"). The owning window sets the product whenever its product changes.
#include <QWidget>
#include <memory>

class QDateEdit;
class QLabel;
class QTableView;
class TDataSet;
class TFonteDados;

class TFrameFormProConsultaExtratoMovimentacao : public QWidget {
    Q_OBJECT
public:
    explicit TFrameFormProConsultaExtratoMovimentacao(QWidget *pai = nullptr);
    ~TFrameFormProConsultaExtratoMovimentacao() override;

    int CodigoProduto = 0;
    QDateEdit *DataDe = nullptr;
    QDateEdit *DataAte = nullptr;
    QTableView *Grade = nullptr;
    QLabel *LabelSaldoInicial = nullptr, *LabelEntrada = nullptr, *LabelSaida = nullptr, *LabelSaldo = nullptr;
    TDataSet &QueryEstMv() const { return *m_consulta; }

    void Selecionar();
    void Imprimir();

private:
    std::unique_ptr<TDataSet> m_consulta;
    std::unique_ptr<TFonteDados> m_fonte;
};
