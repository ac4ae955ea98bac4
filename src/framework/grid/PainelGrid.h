#pragma once
// A row of edit controls above a read-only grid that edits the grid's dataset: the user types
// the key and the values and presses Enter in the last control; the row is added, or updated
// when a row with that key exists. Typing a key that exists asks what to do with that row
// (alter or delete). The panel keeps running totals of the rows.
//
// Set-up order: create the panel after the grid (bound with VincularGrade), DefinirLookup
// first, then the fields (key parts, ordinary ones, the last one) and the totals.
#include "framework/grid/GerenciadorTotais.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTableView;
class QWidget;
class TCampo;
class TCriadorLookup;
class TFonteDados;

enum TipoPainelCampo : int { pcChave = 0, pcComum = 1, pcUltimo = 2 };

struct TPainelCampo {
    QWidget *Controle = nullptr;   // QLineEdit (masked or not) or QComboBox
    TCampo *Campo = nullptr;
    int Tipo = pcComum;
    bool Manter = false;           // keeps its value after a save
};

class TPainelGRID : public QObject {
    Q_OBJECT
public:
    explicit TPainelGRID(QTableView *grade);   // belongs to the grid

    std::vector<std::unique_ptr<TPainelCampo>> Campos;
    TPainelCampo *CampoUltimo = nullptr;
    TFonteDados *DataSource = nullptr;
    TCriadorLookup *Lookup = nullptr;
    QTableView *Grid = nullptr;
    int QtdeChaves = 0;
    TGerenciadorTotais Totais;
    TEventoTotalizar OnTotalizar;
    // Runs first when a row is saved; refuses the row by raising.
    std::function<void()> AntesGravar;
    // Off: leaving the key control asks nothing; a typed key that has a row is replaced by the
    // save, and only the grid's double click asks what to do with the row.
    bool PerguntarAoSairDaChave = true;

    void AdicionarCampo(TCampo *campo, QWidget *controle, int tipo, bool manter = false);
    TCampoTotal &AdicionarTotal(TCampo *campo, int tipo) { return Totais.Adicionar(campo, tipo); }
    // The lookup of the key control: leaving it looks the code up and then checks whether the
    // key already has a row.
    void DefinirLookup(TCriadorLookup *lookup);

    // The panel into the dataset (Enter in the last control). Errors are shown as warnings.
    void Gravar();
    // A typed key that already has a row: "Registro já existente. O que deseja fazer?".
    // The answer ("mrAlterar", "mrExcluir", "mrCancelar"), empty when the key has no row.
    QString VerificarRegistroExistente();
    void CarregarRegistro();
    void Limpar();
    // The grid's double click: the row's key into the panel, then the key is checked.
    void EditarRegistro();

    QStringList NomesChave() const;
    QStringList ValoresChave() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void gravarLinha();
    void notificar();
    QWidget *primeiraChave() const;
    QWidget *controleDoCampo(const TCampo *campo) const;
    bool localizarChave();
    QWidget *m_saidaChave = nullptr;    // key control whose exit the panel runs
    QWidget *m_saidaLookup = nullptr;   // lookup code control whose exit the panel runs
    bool m_subtraido = false;           // a row left in edit by a failed save is off the totals
};
