#pragma once
// "Ficha de Atendimento" (menu key formfa): a customer's complaint about products of an
// invoice, with the list of defective products. The window shows and collects; the checks,
// the item list, the save and the deletion are the ticket service's (FichaAtendimento.h).
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "desk/FichaAtendimento.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TPainelGRID;
struct TCampoTotal;
class QToolButton;
class TFormFichaAtendimento;
inline TFormFichaAtendimento *FormFichaAtendimento = nullptr;

class TFormFichaAtendimento : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFichaAtendimento(QWidget *pai = nullptr);

    QPushButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbImprimir, *tbAtualizar, *tbSair;
    QTabWidget *PageControl = nullptr;   // "Cadastro", "Itens"
    QLineEdit *EditProtocolo, *EditCli, *EditCF, *EditNF, *EditSerie, *EditReclamante, *EditCanal, *EditDepe, *EditURL;
    QLabel *LabelCliDes, *LabelCFDes, *LabelDepeDes, *PainelCodigo;
    QToolButton *bbCli, *bbCF, *bbDepe, *bbNovoCli, *bbNovoCF, *bbPro;
    QDateTimeEdit *DtEncaminhamento, *DtLancamento, *DtFechamento;
    QCheckBox *CheckFinalizado = nullptr;
    QRadioButton *RadioAberta = nullptr, *RadioEncerrada = nullptr;
    QLineEdit *EditPro, *EditVl, *EditDefeito;
    QLabel *LabelProDes = nullptr;
    QPlainTextEdit *MemoObs = nullptr;   // "Informações adicionais": Enter adds the item
    QTableView *GridItens = nullptr;
    QLineEdit *EditTotal = nullptr;      // "Vl. Total "
    // The ticket's products: a cached list edited by the panel above the grid; the save
    // writes them with the ticket.
    TDataSet QueryFai;
    TFonteDados DsFai{&QueryFai};
    TPainelGRID *PainelItens = nullptr;

    const TFichaAtendimento &Ficha() const { return m_ficha; }
    bool Editando() const { return m_editando; }

    void Novo();
    void Alterar();
    // The save; false (with the warning shown and its field focused) when refused.
    bool Gravar();
    void Excluir();
    void Buscar();
    void Imprimir();
    // Shows the stored ticket (0: none).
    void Mostrar(int facod);
    // Enter in "Informações adicionais": the entry fields into the list.
    void AdicionarItem();
    // Double click on a row: "Registro já existente. O que deseja fazer?".
    void EditarItem(int linha);
    int QuantidadeItens() const { return QueryFai.ativo() ? QueryFai.quantidadeRegistros() : 0; }
    // Ticking "Finalizado": the closing date from the server, the box locked.
    void Finalizar();
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    TFichaAtendimento lerTela() const;
    void mostrarFicha();
    void mostrarItens();
    void mostrarTotal();
    std::vector<TItemFichaAtendimento> itensDaLista() const;
    void limparEntrada();
    void atualizarEstado();
    void descrever(QLineEdit *codigo, QLabel *descricao, const QString &sql);
    void focarCampo(const QString &campo);
    TFichaAtendimento m_ficha;
    bool m_editando = false;
    QLineEdit *m_buscaCodigo = nullptr;
    TCampoTotal *m_totalItens = nullptr;   // the panel's running total of "Vl.Venda"
    TInstanciaJanela<TFormFichaAtendimento> m_instancia{FormFichaAtendimento, this};
};
