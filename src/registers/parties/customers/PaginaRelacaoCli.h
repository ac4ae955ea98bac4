#pragma once
// The page "Relação" of the customer register: its own pages "Filtros" (the filters with
// their lookups, the print model and the buttons) and "Clientes" (the list). It works on its
// own query and never touches the current customer; it needs nothing of the window but a
// status bar, when there is one, for the count.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "registers/parties/customers/ImpressaoRelacaoClientes.h"
#include "registers/parties/customers/RelacaoClientes.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextDocument;
class QToolButton;

class TPaginaRelacaoCli : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaRelacaoCli(QWidget *pai = nullptr);

    TDataSet QRelCli;
    TFonteDados DsRelCli;

    QTabWidget *PageControlRelacao = nullptr;
    QWidget *TabFiltros = nullptr, *TabClientes = nullptr;
    // a code edit, its list button and its description, per lookup filter
    struct TFiltroCodigo {
        QLineEdit *codigo = nullptr;
        QToolButton *lista = nullptr;
        QLineEdit *descricao = nullptr;
    };
    TFiltroCodigo Vendedor, Localidade, Rota, Cobranca, RamoAtividade, AreaVenda, LivroPreco, Fornecedor;
    QComboBox *ComboSituacaoParc = nullptr;   // "Ativo", "Inativo", "Todos"
    QComboBox *ComboSituacaoCli = nullptr;    // "Desbloqueado", "Bloqueado", "Todos"
    QComboBox *ComboOrdenar = nullptr;        // the eight orders
    QDateEdit *EditDataIni = nullptr, *EditDataFim = nullptr;
    QCheckBox *CheckQualquerData = nullptr;
    QComboBox *ComboCEP = nullptr;            // registration, billing, delivery
    QLineEdit *EditCEP = nullptr;
    QCheckBox *CheckClientesNovos = nullptr;
    QComboBox *ComboContribuinte = nullptr;
    QComboBox *ComboModelo = nullptr;         // "Analítico", "Sitético"
    QPushButton *bbSelecionar = nullptr, *bbImprimir = nullptr, *bbExportar = nullptr;
    QTableView *DBGridRelCli = nullptr;
    QLabel *PanelQuantidade = nullptr;        // the count, when the window has no status bar

    TFiltroRelacaoClientes filtro() const;
    // Builds and opens the list, shows the count and the page "Clientes".
    void Selecionar();
    int Quantidade() const { return m_quantidade; }
    TCabecalhoRelacaoClientes cabecalho() const;
    // "Nao há o que ser Impresso" without rows; otherwise the model drawn in the print preview.
    void Imprimir();
    void Exportar();

    // How the document is shown (tests print it to a file instead).
    static inline std::function<void(QTextDocument *, const QString &, QWidget *)> Visualizar = VisualizarRelacaoClientes;

private:
    TFiltroCodigo filtroCodigo(const char *nome, const QString &sqlDescricao, const QString &sqlLista);
    int m_quantidade = 0;
};
