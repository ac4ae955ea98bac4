#pragma once
// The register model of a declared simple register (TDefinicaoCadastro): names and SELECTs
// from the declaration, the initial values of a new record, the codes a record refers to
// (each must exist when saved), and the reference checks that refuse a delete while the
// record is in use.
#include "framework/crud/ModeloBase.h"
#include "registers/parties/simple/DefinicaoCadastro.h"

class ModeloCadastroSimples : public ModeloBase {
public:
    ModeloCadastroSimples(TFonteDados *fonte, const TDefinicaoCadastro &definicao);

    const TDefinicaoCadastro &Definicao;

    // The message of the first reference check that finds a row for the current record; ""
    // when it may go.
    QString RecusaExclusao() const;

    void Inicializar() override;
    void AoNovoRegistro(TDataSet &ds) override;
    // 'Código "<label>" inexistente!' on the field, then the unique values
    void AntesGravar(TDataSet &ds) override;
    // The message of a unique value of the record (its "%1" the value typed in the field).
    QString MensagemUnicidade(const TUnicidade &u) const;
    // The unique value an error of the database's unique index names (its message names the
    // column); the first one when none is named; nullptr when the register has none.
    const TUnicidade *UnicidadeDoErro(const QString &mensagemErro) const;
    void AntesExcluir(TDataSet &ds) override;   // raises the refusal
};
