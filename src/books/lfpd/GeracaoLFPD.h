#pragma once
// The electronic fiscal book (LFPD) of the Federal District for a period, normal or under the
// TARE benefit, headless: the checks made before anything is written and the generation.
//
// A generation reads everything in one read-only REPEATABLE READ transaction of its own (an
// invoice committed meanwhile by another session is in every block or in none, and block 9
// counts what was written), writes the file aside and puts it in place only when complete: a
// refused question, a bad input or an error leaves an earlier file of that name untouched.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class TBancoDados;

// Which invoices the book takes (cbOpnfNat): "Todas", "Entradas", "Saídas".
enum class TNaturezaLFPD { Todas = 0, Entradas = 1, Saidas = 2 };

// The firm that supplies the system (record 0125): installation settings.
struct TDadosFornecedorSistema {
    QString nome, cnpj, cpfTecnico, telefone, email;
};

struct TParametrosLFPD {
    int empresa = 0;
    QDate inicio, fim;
    QString pasta;
    int finalidade = 0;                 // ComboFinalidade index: 0 "00", 1 "01", else empty
    TNaturezaLFPD natureza = TNaturezaLFPD::Todas;
    bool tare = false;                  // "Gerar considerando benefício TARE"
    QString outrosCreditos;             // Edit06 as typed
    QString saldoCredor;                // Edit09 as typed
    TDadosFornecedorSistema fornecedor;
    // the connection to read on (none: the program's); its own transaction
    TBancoDados *banco = nullptr;
    // the CFOPs used in the period and missing from the book's list: answers whether the
    // book is generated anyway (none given: it is)
    std::function<bool(const QString &mensagem)> confirmarCFOPs;
    // each progress line of the memo
    std::function<void(const QString &linha)> progresso;
    // called after each block is written with its letter: tests act between two blocks
    std::function<void(const QString &bloco)> aposBloco;
};

struct TResultadoLFPD {
    QString arquivo;
    int linhas = 0;
    bool gerado = false;                // false: the CFOP question was answered No
};

// "A data inicial deve ser anterior ou igual a data final."
QString MensagemDatasLFPD();
// "Local Inexistente."
QString MensagemLocalLFPD();
// "Arquivo gerado com sucesso."
QString MensagemSucessoLFPD();

// The file: the folder, "LE_", the first date "ddmmyyyy", "_", the last date and ".txt".
QString ArquivoLFPD(const QString &pasta, const QDate &inicio, const QDate &fim);

// The supplier data of record 0125 from the installation settings (the program's INI file,
// group "LivroEletronico"); the names of the missing ones in the second argument.
TDadosFornecedorSistema DadosFornecedorSistemaInstalacao(QStringList *faltando = nullptr);
// Fills the supplier data missing from the installation settings with the demonstration's
// firm; true when something was written.
bool GarantirFornecedorSistemaDemonstracao();
// The message naming the missing supplier data; empty when all are there.
QString MensagemFornecedorIncompleto(const TDadosFornecedorSistema &d);

// Writes the file. Raises (Excecao) with a clear message on a bad input or an error; then
// nothing was written under the file's name.
TResultadoLFPD GerarLivroEletronico(const TParametrosLFPD &p);

class TArquivoGerado;
class TEscritorLFPD;
class TLeituraFiscal;
// Writes a "|"-record file aside: opens it, writes the blocks given, then block 9 with its
// progress lines, ends the read and puts the file in place only when complete ("ok!" and the
// success message follow); on an error nothing takes the file's name. The lines written.
int GravarArquivoAsideLFPD(TArquivoGerado &arquivo, TEscritorLFPD &escritor, TLeituraFiscal &leitura, const std::function<void()> &blocos,
                           const std::function<void(const QString &linha)> &memo);
