#pragma once
// "Complemento de Nota Fiscal": a wizard whose first page chooses the kind (exit or entry
// complement) and whose second page types the complement of a base invoice chosen from the
// list "Lançamento de Complemento de ICMS". It only creates complements and shows saved ones;
// the save is TServicoComplemento's. An entry complement may be read from the supplier's NF-e
// file through the importer installed at start-up.
#include "framework/forms/FormBase.h"
#include "sales/invoicing/ComplementoNF.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class TWizardPageControl;

// Reads the supplier's NF-e file into the complement (values, number, dates, key, protocol);
// false when the file was refused (the importer has told the user why).
using TImportadorXMLComplemento = std::function<bool(QWidget *janela, TDadosComplemento &dados)>;
void DefinirImportadorXMLComplemento(TImportadorXMLComplemento importador);

class TFormComplICMS : public TFormBase {
    Q_OBJECT
public:
    explicit TFormComplICMS(QWidget *pai = nullptr);
    ~TFormComplICMS() override;

    QTabWidget *PageControl = nullptr;
    QWidget *TSTipoNota = nullptr, *TSNotaFiscal = nullptr;
    QPushButton *bbSaida, *bbEntrada, *tbNovo, *tbGravar, *tbBuscar, *tbImportarXML, *tbSair, *bbLnf;
    QLineEdit *DBEdit1, *EditOpNFDes, *DBEdit22, *DBEdit23, *DBEditParCod, *EditParDes, *EditParFan, *DBEditNFComplNum, *DBEditNFComplSerie;
    QLabel *LabelParceiro = nullptr;
    QPlainTextEdit *Mnfobs = nullptr;
    QTableView *DBGridNFEntr = nullptr;

    void DefinirTipo(TTipoComplemento tipo);
    TTipoComplemento Tipo() const { return m_tipo; }
    void Novo();
    // What OK in the base-invoice list does.
    void SelecionarNotaBase(int nfcod);
    void Gravar();
    void Buscar();
    void ImportarXML();
    bool Inserindo() const { return m_inserindo; }
    // The complement as typed (items with their changed flags).
    TDadosComplemento Dados() const;

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    // closing while a complement is entered asks to save it first
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montarTela();
    void definirInsercao(bool inserindo);
    void mostrarItens();
    void itemAlterado(int linha, int coluna);
    void escolherNotaBase();
    void mostrarSalvo(int nfcod);

    std::unique_ptr<TWizardPageControl> m_wizard;
    QStandardItemModel *m_itens = nullptr;
    TTipoComplemento m_tipo = tcSaida;
    bool m_inserindo = false;
    bool m_preenchendo = false;
    int m_notaBase = 0;
    std::vector<TItemComplemento> m_base;      // the items as copied
    std::vector<TItemComplemento> m_atuais;    // as typed
    TDadosComplemento m_importado;             // header values read from an XML
    QString m_operacaoLembrada;                // the operation code as it stood on entering it
};
