/*
 * Declares the window for one bill at a time, which lives in DM and is readable from outside
 * through nota(). m_servico checks and stores it: items go in first, since a bill without any is
 * refused, and saving then gives the bill its servcod. From then on the service rejects a second
 * save of that bill, so the form has to tell a bill being typed from a stored one.
 */
#pragma once
// "Entrada de Água/Energia Elétrica/Gás" (formnfentradaaguaenergiagas): water, energy, gas and
// other service bills received, typed header and items, saved with their payable. A saved
// bill is only looked at or deleted. The rules are TServicoNotaServEntrada's.
#include "framework/forms/FormBase.h"
#include "purchasing/orders/consumo/ServicoNotaServEntrada.h"

#include <QMap>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormNFEntradaAguaEnergiaGas;
// Being inline, this is one pointer shared by every source file that includes the header, and it
// is null until something assigns it.
inline TFormNFEntradaAguaEnergiaGas *FormNFEntradaAguaEnergiaGas = nullptr;

class TFormNFEntradaAguaEnergiaGas : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFEntradaAguaEnergiaGas(QWidget *pai = nullptr);
    ~TFormNFEntradaAguaEnergiaGas() override;

    bool editando() const { return m_editando; }
    // Returns a reference, not a copy: it shows later changes to the bill and must not outlive the
    // form.
    const TNotaServEntrada &nota() const { return DM.Nota; }

    QToolButton *tbNovo, *tbGravar, *tbExcluir, *tbBuscar, *tbSair;
    QTabWidget *PageControl;
    QLineEdit *EditFornecedor, *EditFornecedorDes, *EditFornecedorFan, *EditOperacao, *EditOperacaoDes, *EditNumero, *EditSerie, *EditSubSerie,
        *EditEmissao, *EditEntrada, *EditCobranca, *EditCobrancaDes, *EditVencimento;
    QPushButton *BtnFornecedor, *BtnFornecedorNovo, *BtnOperacao, *BtnCobranca;
    QComboBox *ComboModelo, *ComboTipoLigacao, *ComboGrupoTensao, *ComboConsumo;
    QPlainTextEdit *MemoObs;
    // "Itens"
    QLineEdit *EditServico, *EditServicoDes, *EditValor, *EditObsItem, *EditCFOP, *EditCST, *EditCSTPisCofins;
    QPushButton *BtnServico, *BtnCFOP, *BtnCST, *BtnCSTPisCofins;
    // the twelve tax inputs: "icms", "icmsst", "pis", "cofins" x "aliq", "bc", "vl"
    QMap<QString, QLineEdit *> Impostos;
    QTableWidget *GridItens;
    QLabel *LabelTotal;

    void Novo();
    bool Gravar();
    bool Excluir();
    void Buscar();
    void Carregar(int servcod);
    void IncluirItem();
    void CarregarItemExistente();
    void AjustarCamposEnergia();
    void CarregarCodigosConsumo();
    void CalcularImpostosItem();

protected:
    // In Qt, returning true here stops the event from reaching the watched object.
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // tecla, like acao in FormClose, is a reference, so a changed value goes back to the caller.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void definirEstado(bool editando);
    void mostrar();
    void mostrarItens();
    void lerCabecalho();
    void limparItem();
    void mostrarErro(const ErroNotaServEntrada &e);
    QString origemCFOP() const;

    TDMServ DM;
    TServicoNotaServEntrada m_servico{0};
    // Starts false, so editando() denies editing until some code sets it.
    bool m_editando = false;
    TCriadorLookup *m_lookupCFOP = nullptr;
};
