#pragma once
// "Manutenção de Notas de Saída": an issued outgoing invoice found by "&Buscar", put into edit
// by "&Alterar" only while its NF-e holds no protocol, its dates, freight, carrier, model,
// observation and the items' fiscal fields corrected, and saved by "&Gravar". Items are never
// added nor removed. The checks and the save are ManutencaoNFSaida's; the window shows,
// collects and asks.
#include "edocs/nfe/ManutencaoNFSaida.h"
#include "framework/forms/FormBase.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableView;
class QToolButton;
class TCriadorLookupGrid;
class TDBGridAutoEdit;
class TDataSet;
class TFonteDados;

class TFormManNFSai : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManNFSai(QWidget *pai = nullptr);
    ~TFormManNFSai() override;

    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbSair = nullptr;
    QLineEdit *DBEdit9 = nullptr, *EditOperacaoDes = nullptr, *EditCNPJ = nullptr, *EditParceiro = nullptr;
    QRadioButton *RadioCIF = nullptr, *RadioFOB = nullptr;
    QLineEdit *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit8 = nullptr, *DBEdit6 = nullptr, *DBEdit7 = nullptr,
              *DBEdit11 = nullptr, *DBEdit28 = nullptr;
    QComboBox *cbModelo = nullptr;
    QLineEdit *EditT = nullptr, *EditTDes = nullptr;
    QToolButton *bbT = nullptr;
    QLineEdit *DBEdit2 = nullptr, *DBEdit17 = nullptr, *DBEdit5 = nullptr, *DBEdit10 = nullptr;
    QLineEdit *EditBCIcms = nullptr, *EditVlIcms = nullptr, *EditBCSt = nullptr, *EditVlSt = nullptr, *EditSeguro = nullptr,
              *EditOutras = nullptr, *EditIPI = nullptr, *EditDesconto = nullptr, *EditIsento = nullptr, *EditOutros = nullptr;
    QPlainTextEdit *Mnfobs = nullptr;
    QTableView *DBGridNFI = nullptr;

    // Shows an invoice of the company (outside edit).
    void CarregarNota(int nfcod);
    // Enters edit when the invoice allows it; false when refused.
    bool Alterar();
    // Checks, asks and saves; true when saved.
    bool Gravar();
    // The exit date's check on leaving its edit; false when refused (message shown).
    bool SairDataSaida();
    // The freight on leaving its edit: header total and the items' shares.
    void SairFrete();
    bool Editando() const { return m_editando; }
    int nfcod() const { return m_nota.nfcod; }
    TDataSet &Itens() const { return *m_itens; }

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void tbBuscarClick();
    void mostrarNota();
    void mostrarSomas();
    void atualizarEstado();
    NotaManutencaoNF coletar();

    std::unique_ptr<TDataSet> m_itens;
    TFonteDados *m_fonteItens = nullptr;
    TCriadorLookupGrid *m_lookupGrade = nullptr;
    std::unique_ptr<TDBGridAutoEdit> m_autoEdicao;
    NotaManutencaoNF m_nota;
    bool m_editando = false;
};
