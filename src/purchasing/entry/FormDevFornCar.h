#pragma once
// "Devolução para Fornecedor por Carregamento": the products of a loading (from its map file
// or typed by hand) are returned to their supplier, one return invoice per entry invoice they
// came in on. The window collects the header and shows the lists; reading the file, spreading
// the quantities and the save are TServicoDevolucaoCarregamento's (DevolucaoCarregamento.h).
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "purchasing/entry/DevolucaoCarregamento.h"

#include <QHash>
#include <functional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFormDevFornCar;
class TFormDevFornCarInserir;
inline TFormDevFornCar *FormDevFornCar = nullptr;

class TFormDevFornCar : public TFormBase {
    Q_OBJECT
public:
    static inline const QString TituloPainel = QString::fromUtf8(TServicoDevolucaoCarregamento::Titulo);

    explicit TFormDevFornCar(QWidget *pai = nullptr);

    QPushButton *tbNovo, *tbGravar, *tbImprimir, *tbAjuda, *tbSair, *bbCapturarXML, *bbInserirManual;
    QLabel *PanelTitulo;
    QTabWidget *PageControl;
    QLineEdit *EditOpnfCod, *EditOpNFDes, *EditFornCod, *EditFornDes, *EdittdvnfCod, *EditTDVNFDes, *EditTranspCod, *EditTranspDes, *EditVeiCod,
        *EditVeiDes, *EditCarCod;
    QToolButton *bbOpNF, *bbForn, *bbTDVNF, *bbTransp, *bbVei;
    QDateEdit *DtSaida;
    QComboBox *cbModelo, *cbTipoFrete;
    QPlainTextEdit *MemoObs, *MemoLog;
    QTableWidget *GridItensCar, *GridCab, *GridNFI;

    // the file picker of "Capturar XML" (a test gives its own)
    std::function<QString()> EscolherArquivo;

    void Novo();
    void Gravar();
    void CapturarXML();
    void ImportarArquivo(const QString &caminho);
    void InserirManualmente();
    // the dialog of the manual list; a test answers it
    std::function<bool(TFormDevFornCarInserir &)> ExibirInserir;
    void HabilitarEdicao(bool ativo);
    void LimparTela();
    // the describe (1) and list (2) statements of the header's code edits
    QString SQLPesquisa(QLineEdit *edit, int tipo) const;

    const std::vector<TItemCarregamento> &ItensCarregamento() const { return m_itensCar; }
    const std::vector<TItemDevolucaoCarga> &ItensDevolucao() const { return m_devolucao; }
    const std::vector<int> &NotasGravadas() const { return m_gravadas; }

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void sairCodigo(QLineEdit *edit);
    bool listar(QLineEdit *edit);
    bool validarCabecalhoImportacao();
    void calcularDevolucao();
    void mostrarCarregamento();
    void mostrarDevolucao();
    void filtrarItens();
    QLineEdit *descricaoDe(QLineEdit *edit) const;
    QHash<QLineEdit *, QString> m_lembrado;   // each code edit's last accepted code
    std::vector<TItemCarregamento> m_itensCar;
    std::vector<TItemDevolucaoCarga> m_devolucao;
    std::vector<int> m_gravadas;
    bool m_editando = false;
    TInstanciaJanela<TFormDevFornCar> m_instancia{FormDevFornCar, this};
};
