#pragma once
// The page "Relação" of a role register (drivers, checkers): the list by situation ("Todos ",
// "Ativo", "Inativo") and sales-staff category with its count, the print of its drawn page
// (ImpressaoRelacao.h; "Nao há o que ser Impresso" when empty) and its export. The register
// gives the list's SELECT, its columns, the print's title and the export's base name.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "registers/parties/party/ConsultaRelacao.h"

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextDocument;
class QToolButton;

struct TDefinicaoPaginaRelacao {
    QString titulo;           // the print's title: "Relação de Motoristas"
    QString nomeExportacao;   // the export's base name: "Relacao_de_Motoristas"
    // The list's SELECT by the situation chosen (0 all, 1 active, 2 inactive) and the category (0 any).
    std::function<TConsultaRelacao(int situacao, int categoria)> consulta;
    std::vector<std::pair<QString, QString>> colunas;   // field, label
};

class TPaginaRelacaoPapel : public QWidget {
public:
    TPaginaRelacaoPapel(TDefinicaoPaginaRelacao definicao, QWidget *pai);
    ~TPaginaRelacaoPapel() override;

    QComboBox *ComboSituacaoRelacao = nullptr;
    QLineEdit *EditCategoriaRelacao = nullptr;
    QToolButton *bbCategoriaRelacao = nullptr;
    QLineEdit *EditCategoriaRelacaoDes = nullptr;
    QPushButton *btSelecionar = nullptr;
    QPushButton *btExportar = nullptr;
    QPushButton *btImprimir = nullptr;
    QTableView *GridRelacao = nullptr;
    QLabel *LabelQtde = nullptr;
    TDataSet QRelacao;
    TFonteDados DsRelacao{&QRelacao};

    void Selecionar();
    void Exportar();
    void Imprimir();
    // The document the print shows; nullptr (after the warning) when the list is empty.
    QTextDocument *DocumentoImpressao();

private:
    TDefinicaoPaginaRelacao m_definicao;
};
