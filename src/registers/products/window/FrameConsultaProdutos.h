#pragma once
// The consultation pages the product windows share: the company's product listing by
// supplier, classification, commission category, application, family and sales-force
// availability ("Relação", printed as the report "RelPro" or exported), and the lot statement
// of the product shown ("Extrato movimentação de lote", printed through the print manager).
#include "registers/products/records/ListagemProdutos.h"

#include <QMap>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class TDataSet;
class TFonteDados;

// "&Listar" of the product windows: every product's code, description (50 characters) and
// brand, titled "Produtos".
void ListarProdutos();

class TCriadorLookUpDepartamentalizacao;

class TFrameListagemProdutos : public QWidget {
    Q_OBJECT
public:
    explicit TFrameListagemProdutos(QWidget *pai = nullptr);
    ~TFrameListagemProdutos() override;

    QTabWidget *Abas = nullptr;          // "Filtros", "Resultados"
    QTableView *Grade = nullptr;
    QLabel *LabelQtdeTotal = nullptr;
    QComboBox *ComboTipoForn = nullptr, *ComboForcaVendas = nullptr;
    // department > section > category > sub-category, tied together
    TCriadorLookUpDepartamentalizacao *Departamentalizacao = nullptr;
    // The code edit of a filter by name ("EditRelForn", "EditRelDepp" ...).
    QLineEdit *edit(const QString &nome) const { return m_edits.value(nome); }
    TDataSet *QRelPro() const { return m_relacao.get(); }

    FiltrosListagemProdutos Filtros() const;
    void Selecionar();
    void Imprimir();
    void Exportar();

private:
    QMap<QString, QLineEdit *> m_edits;
    std::unique_ptr<TDataSet> m_relacao;
    std::unique_ptr<TFonteDados> m_fonte;
};

class TFrameExtratoLote : public QWidget {
    Q_OBJECT
public:
    explicit TFrameExtratoLote(QWidget *pai = nullptr);
    ~TFrameExtratoLote() override;

    int CodigoProduto = 0;               // set by the owning window whenever its product changes
    // the heading of the document number: the full product window names it "Nota Fiscal"
    QString TituloDocumento = QStringLiteral("Documento");
    QDateEdit *DataDe = nullptr, *DataAte = nullptr;
    QTableView *Grade = nullptr;
    TDataSet *QueryExtLote() const { return m_extLote.get(); }

    void Selecionar();
    void Imprimir();

private:
    std::unique_ptr<TDataSet> m_extLote;
    std::unique_ptr<TFonteDados> m_fonte;
};
