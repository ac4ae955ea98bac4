#pragma once
// Numbers a recorded CT-e and creates its receivable, once: the next number and series of
// its fiscal operation (f_seqnf), status "FT", and a title with one instalment per proposed
// instalment (cteplpg), all in one transaction. The CT-e row is locked first, so two
// workstations generating the same CT-e at once number and bill it once.
class TServicoCTeFaturar {
public:
    explicit TServicoCTeFaturar(int ctecod) : m_ctecod(ctecod) {}
    // Raises (everything rolled back) on a refusal.
    void Faturar();

private:
    int m_ctecod;
};
