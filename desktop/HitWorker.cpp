// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/HitWorker.h"

#include <QMetaObject>
#include <QObject>

HitWorker::HitWorker(QObject* receiver)
    : receiver_(receiver)
    , thread_([this] { Loop(); })
{
}

HitWorker::~HitWorker()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_ = nullptr;
        pendingFailed_ = nullptr;
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void HitWorker::Run(Job job, Delivery failed)
{
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(job);
        pendingFailed_ = std::move(failed);
        cancel_ = true; // whatever runs now is out of date
    }
    wake_.notify_one();
}

bool HitWorker::Busy() const
{
    const std::lock_guard lock(mutex_);
    return running_ || pending_;
}

void HitWorker::Loop()
{
    for (;;) {
        Job job;
        Delivery failed;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_; });
            if (stopping_)
                return;
            job = std::move(pending_);
            failed = std::move(pendingFailed_);
            pending_ = nullptr;
            pendingFailed_ = nullptr;
            cancel_ = false; // set under the lock: a newer Run always stops this job
            running_ = true;
        }
        Delivery delivery;
        try {
            delivery = job(cancel_);
        } catch (...) {
            delivery = std::move(failed);
        }
        {
            const std::lock_guard lock(mutex_);
            // Posted, not called: the receiver's thread runs it when it
            // has time, and drops it if the receiver is gone by then.
            if (delivery && !stopping_)
                QMetaObject::invokeMethod(receiver_, std::move(delivery), Qt::QueuedConnection);
            running_ = false;
        }
    }
}
